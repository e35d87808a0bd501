// Operators and punctuation, comments, and user-defined operators.
#include "lexer/tokenizer.h"

#include "util/byte_words.h"
#include "util/unicode.h"

namespace qsql {

// Puts a token of a fixed kind into the caller's slot and reports success, so that a rule can end
// in one return. It moves no cursor: the characters of the operator must have been taken before
// the call.
Tokenizer::Scan Tokenizer::emit(Token& out, TokenKind kind) {
  out = Token::of(kind);
  return Scan::Token;
}

// The ASCII punctuation with a rule of its own: all of it except the double
// quote, "$", "'", "_" and the backtick.
bool Tokenizer::is_operator_start(char c) {
  // This list and the rules of scan_operator go together: a character added here without a branch
  // or case there would come out as a plain Char token.
  constexpr std::string_view kOperatorStarts = "!#%&()*+,-./:;<=>?@[\\]^{|}~";
  return kOperatorStarts.find(c) != std::string_view::npos;
}

// Picks the rule from the first character and prefers the longest spelling. Needs the cursor on an
// existing ASCII byte that is_operator_start accepts, since it reads the byte unchecked and take()
// must not meet a line feed.
Tokenizer::Scan Tokenizer::scan_operator(TokenizerState& s, const Token* prev, Token& out) const {
  const char c = s.text[s.pos];
  // The period and the minus go to their scanners untaken, because those look at the text from the
  // character itself. The scanners called from the switch below start one byte later, with their
  // first character already taken.
  if (c == '.') return scan_period(s, prev, out);
  if (c == '-') return scan_minus(s, out);
  if (c == '#' && traits_.mysql) {
    s.take();
    out = single_line_comment(s, "#");
    return Scan::Token;
  }
  // From here on the first character is behind the cursor, so next_is asks about the second one,
  // and a rule that needs the token's start steps back to s.pos - 1.
  s.take();
  switch (c) {
    case '(': return emit(out, TokenKind::LParen);
    case ')': return emit(out, TokenKind::RParen);
    case '[': return emit(out, TokenKind::LBracket);
    case ']': return emit(out, TokenKind::RBracket);
    case '{': return emit(out, TokenKind::LBrace);
    case '}': return emit(out, TokenKind::RBrace);
    case ',': return emit(out, TokenKind::Comma);
    case ';': return emit(out, TokenKind::SemiColon);
    case '\\': return emit(out, TokenKind::Backslash);
    case '*': return emit(out, TokenKind::Mul);
    case '+': return emit(out, TokenKind::Plus);
    case ':':
      // The comma runs take() first and then returns the value of emit, so the second colon is
      // consumed before the token's end is recorded. Without it the colon would be read again as a
      // token of its own.
      if (s.next_is(':')) return s.take(), emit(out, TokenKind::DoubleColon);
      if (s.next_is('=')) return s.take(), emit(out, TokenKind::Assignment);
      return emit(out, TokenKind::Colon);
    // Neither "=" nor its longer forms go through consume_custom_operator, so a sign written
    // directly after stays separate: "a=-1" gives Eq and leaves "-1" to the next scans.
    case '=':
      if (s.next_is('=')) return s.take(), emit(out, TokenKind::DoubleEq);
      if (s.next_is('>')) return s.take(), emit(out, TokenKind::RArrow);
      return emit(out, TokenKind::Eq);
    case '!': return scan_exclamation(s, out);
    case '^':
      if (s.next_is('@')) return s.take(), emit(out, TokenKind::CaretAt);
      return emit(out, TokenKind::Caret);
    case '/':
      if (s.next_is('*')) {
        s.take();
        return tokenize_multiline_comment(s, out);
      }
      return emit(out, TokenKind::Div);
    case '%': {
      // A percent sign before white space or at the end of the text is settled as Mod first. The
      // word rule below takes the next character whatever it is, and would otherwise draw a space
      // into the word.
      char32_t next = s.peek();
      if (next == TokenizerState::kEnd || is_unicode_white_space(next)) {
        return emit(out, TokenKind::Mod);
      }
      if (is_identifier_start('%')) {
        // The word starts at the percent sign, one byte back, so its text includes the sign.
        std::size_t start = s.pos - 1;
        s.next();
        out = tokenize_word(s, start);
        return Scan::Token;
      }
      return consume_custom_operator(s, "%", TokenKind::Mod, out);
    }
    case '&': return scan_ampersand(s, out);
    case '<': return scan_less(s, out);
    case '>':
      // The two-character forms are tried before the plain ">" and taken before the call, because
      // consume_custom_operator expects its prefix to lie behind the cursor. It may still extend
      // them where the dialect allows more operator characters.
      if (s.next_is('=')) return s.take(), consume_custom_operator(s, ">=", TokenKind::GtEq, out);
      if (s.next_is('>')) {
        s.take();
        return consume_custom_operator(s, ">>", TokenKind::ShiftRight, out);
      }
      if (traits_.geometric && s.next_is('^')) {
        s.take();
        return consume_custom_operator(s, ">^", TokenKind::RightAngleBracketCaret, out);
      }
      return consume_custom_operator(s, ">", TokenKind::Gt, out);
    case '|': return scan_pipe(s, out);
    case '~': return scan_tilde(s, out);
    case '#': return scan_sharp(s, out);
    case '?': return scan_question(s, out);
    case '@': return scan_at(s, out);
    default: break;
  }
  return emit(out, TokenKind::Char);  // unreachable: is_operator_start lists every case
}

// "--" opens a comment; under MySQL only before white space.
Tokenizer::Scan Tokenizer::scan_minus(TokenizerState& s, Token& out) const {
  s.take();
  if (s.next_is('-')) {
    bool comment = true;
    if (traits_.comment_needs_whitespace) {
      // The cursor is on the second "-", so peek_second sees the character after both. At the end
      // of the text there is none, and the pair does not count as a comment.
      char32_t after = s.peek_second();
      comment = after != TokenizerState::kEnd && is_unicode_white_space(after);
    }
    if (comment) {
      s.take();
      out = single_line_comment(s, "--");
      return Scan::Token;
    }
    // Only the first "-" has been taken; the second starts the next token. "5--2" therefore reads
    // as 5, Minus, Minus, 2 where a comment needs white space, provided "2" is no operator
    // character.
    return emit(out, TokenKind::Minus);
  }
  if (s.next_is('>')) {
    s.take();
    if (s.next_is('>')) {
      s.take();
      return consume_custom_operator(s, "->>", TokenKind::LongArrow, out);
    }
    return consume_custom_operator(s, "->", TokenKind::Arrow, out);
  }
  return consume_custom_operator(s, "-", TokenKind::Minus, out);
}

Tokenizer::Scan Tokenizer::scan_exclamation(TokenizerState& s, Token& out) const {
  // Every branch here ends in a fixed kind and none tries a custom operator, so the longest listed
  // spelling wins: "!~~*" is one token, while in "!=-1" the minus is left for the next scan.
  if (s.next_is('!')) return s.take(), emit(out, TokenKind::DoubleExclamationMark);
  if (s.next_is('=')) return s.take(), emit(out, TokenKind::Neq);
  if (!s.next_is('~')) return emit(out, TokenKind::ExclamationMark);
  s.take();
  if (s.next_is('*')) return s.take(), emit(out, TokenKind::ExclamationMarkTildeAsterisk);
  if (!s.next_is('~')) return emit(out, TokenKind::ExclamationMarkTilde);
  s.take();
  if (s.next_is('*')) return s.take(), emit(out, TokenKind::ExclamationMarkDoubleTildeAsterisk);
  return emit(out, TokenKind::ExclamationMarkDoubleTilde);
}

Tokenizer::Scan Tokenizer::scan_ampersand(TokenizerState& s, Token& out) const {
  if (s.next_is('&')) {
    s.take();
    return consume_custom_operator(s, "&&", TokenKind::Overlap, out);
  }
  // Without geometric types these spellings have no kind of their own, and the "<" or ">" is
  // offered to the custom operator rule at the end instead.
  if (traits_.geometric && s.next_is('<')) {
    s.take();
    if (s.next_is('|')) return s.take(), emit(out, TokenKind::AmpersandLeftAngleBracketVerticalBar);
    return consume_custom_operator(s, "&<", TokenKind::AmpersandLeftAngleBracket, out);
  }
  if (traits_.geometric && s.next_is('>')) {
    return s.take(), emit(out, TokenKind::AmpersandRightAngleBracket);
  }
  return consume_custom_operator(s, "&", TokenKind::Ampersand, out);
}

Tokenizer::Scan Tokenizer::scan_less(TokenizerState& s, Token& out) const {
  if (s.next_is('=')) {
    s.take();
    // A sign after "<=" belongs to the operand, so the operator ends here without asking for
    // custom characters. "a<=-1" gives LtEq and then the minus, even where "-" may be part of a
    // custom operator.
    if (s.next_is('+') || s.next_is('-')) return emit(out, TokenKind::LtEq);
    if (s.next_is('>')) {
      s.take();
      return consume_custom_operator(s, "<=>", TokenKind::Spaceship, out);
    }
    return consume_custom_operator(s, "<=", TokenKind::LtEq, out);
  }
  if (s.next_is('>')) return s.take(), consume_custom_operator(s, "<>", TokenKind::Neq, out);
  if (s.next_is('@')) return s.take(), consume_custom_operator(s, "<@", TokenKind::ArrowAt, out);
  if (s.next_is('+')) return emit(out, TokenKind::Lt);
  if (traits_.geometric && s.next_is('-')) {
    // Looks one byte past the "-" before taking anything: only "<->" is an operator here. In
    // "a<-1" the minus stays unread and becomes the next token.
    if (!s.byte_is(1, '>')) return emit(out, TokenKind::Lt);
    s.take();
    s.take();
    return consume_custom_operator(s, "<->", TokenKind::TwoWayArrow, out);
  }
  if (s.next_is('<')) {
    s.take();
    if (traits_.geometric && s.next_is('|')) {
      s.take();
      return consume_custom_operator(s, "<<|", TokenKind::ShiftLeftVerticalBar, out);
    }
    return consume_custom_operator(s, "<<", TokenKind::ShiftLeft, out);
  }
  if (traits_.geometric && s.next_is('^')) {
    s.take();
    return consume_custom_operator(s, "<^", TokenKind::LeftAngleBracketCaret, out);
  }
  if (traits_.geometric && s.next_is('|')) {
    s.take();
    return consume_custom_operator(s, "<<|", TokenKind::ShiftLeftVerticalBar, out);
  }
  return consume_custom_operator(s, "<", TokenKind::Lt, out);
}

// A "/" that opens a comment ("|/*") is never taken into the operator.
Tokenizer::Scan Tokenizer::scan_pipe(TokenizerState& s, Token& out) const {
  if (s.next_is('/') && !starts_comment_at(s, 0)) {
    s.take();
    return consume_custom_operator(s, "|/", TokenKind::PGSquareRoot, out);
  }
  if (s.next_is('|')) {
    s.take();
    if (s.next_is('/') && !starts_comment_at(s, 0)) {
      s.take();
      return consume_custom_operator(s, "||/", TokenKind::PGCubeRoot, out);
    }
    return consume_custom_operator(s, "||", TokenKind::StringConcat, out);
  }
  if (s.next_is('>')) {
    // Geometric types are asked about first, so in a dialect with both traits "|>" is never the
    // pipe operator.
    if (traits_.geometric) {
      s.take();
      if (s.next_is('>')) {
        s.take();
        return consume_custom_operator(s, "|>>", TokenKind::VerticalBarShiftRight, out);
      }
      // No default kind: "|>" alone is no operator here, so at least one more operator character
      // must follow or the scan fails.
      return consume_custom_operator(s, "|>", std::nullopt, out);
    }
    if (traits_.pipe_operator) {
      s.take();
      return consume_custom_operator(s, "|>", TokenKind::VerticalBarRightAngleBracket, out);
    }
  }
  if (s.next_is('&') && traits_.geometric) {
    s.take();
    if (s.next_is('>')) {
      s.take();
      return consume_custom_operator(s, "|&>", TokenKind::VerticalBarAmpersandRightAngleBracket,
                                     out);
    }
    return consume_custom_operator(s, "|&", std::nullopt, out);
  }
  return consume_custom_operator(s, "|", TokenKind::Pipe, out);
}

Tokenizer::Scan Tokenizer::scan_tilde(TokenizerState& s, Token& out) const {
  // The cursor must pass the asterisk before the call, or the asterisk would be read a second time
  // as part of a custom operator.
  if (s.next_is('*')) return s.take(), consume_custom_operator(s, "~*", TokenKind::TildeAsterisk, out);
  if (s.next_is('~')) {
    s.take();
    if (s.next_is('*')) {
      s.take();
      return consume_custom_operator(s, "~~*", TokenKind::DoubleTildeAsterisk, out);
    }
    return consume_custom_operator(s, "~~", TokenKind::DoubleTilde, out);
  }
  if (traits_.geometric && s.next_is('=')) {
    s.take();
    return consume_custom_operator(s, "~=", TokenKind::TildeEqual, out);
  }
  return consume_custom_operator(s, "~", TokenKind::Tilde, out);
}

// "#" outside MySQL, where it opens a comment instead. A "-" that opens a
// comment ("#--") is never taken into the operator.
Tokenizer::Scan Tokenizer::scan_sharp(TokenizerState& s, Token& out) const {
  // Decided before the word rule below, which takes the next character unconditionally and would
  // pull the space into a word in dialects where "#" starts an identifier.
  if (s.next_is(' ')) return emit(out, TokenKind::Sharp);
  if (traits_.geometric && s.next_is('#')) {
    s.take();
    return consume_custom_operator(s, "##", TokenKind::DoubleSharp, out);
  }
  if (s.next_is('-') && !starts_comment_at(s, 0)) {
    s.take();
    return consume_custom_operator(s, "#-", TokenKind::HashMinus, out);
  }
  if (s.next_is('>')) {
    s.take();
    if (s.next_is('>')) {
      s.take();
      return consume_custom_operator(s, "#>>", TokenKind::HashLongArrow, out);
    }
    return consume_custom_operator(s, "#>", TokenKind::HashArrow, out);
  }
  // The operators above win over a word. A "#" at the very end has no character left for a word,
  // so it falls through and comes out as Sharp.
  if (is_identifier_start('#') && !s.at_end()) {
    std::size_t start = s.pos - 1;
    s.next();
    out = tokenize_word(s, start);
    return Scan::Token;
  }
  return consume_custom_operator(s, "#", TokenKind::Sharp, out);
}

Tokenizer::Scan Tokenizer::scan_question(TokenizerState& s, Token& out) const {
  if (!traits_.geometric) {
    // Steps back over the "?" so that the placeholder's text keeps it: "?12" yields "?12", and a
    // bare "?" yields just "?".
    std::size_t start = s.pos - 1;
    while (is_unicode_numeric(s.peek())) s.next();
    out = Token::borrowed_text(TokenKind::Placeholder, s.text.substr(start, s.pos - start));
    return Scan::Token;
  }
  if (s.next_is('#')) return s.take(), emit(out, TokenKind::QuestionMarkSharp);
  if (s.next_is('&')) return s.take(), emit(out, TokenKind::QuestionAnd);
  // The comment test keeps "?--" from losing its first dash: the result is Question, and the
  // comment is read whole by the next scan.
  if (s.next_is('-') && !starts_comment_at(s, 0)) {
    s.take();
    if (s.next_is('|')) return s.take(), emit(out, TokenKind::QuestionMarkDashVerticalBar);
    return emit(out, TokenKind::QuestionMarkDash);
  }
  if (s.next_is('|')) {
    s.take();
    if (s.next_is('|')) return s.take(), emit(out, TokenKind::QuestionMarkDoubleVerticalBar);
    return emit(out, TokenKind::QuestionPipe);
  }
  return emit(out, TokenKind::Question);
}

// "@" operators, and under MySQL the @var and @@var words.
Tokenizer::Scan Tokenizer::scan_at(TokenizerState& s, Token& out) const {
  // Remembered before a second "@" may be taken, so that the words below keep their full spelling,
  // with one sign or two.
  const std::size_t start = s.pos - 1;
  // A quote after the sign opens a token of its own, so only AtSign is emitted and the quoted text
  // is left for the next scan. Otherwise the word rule would take the quote as a name character.
  if (s.at_end() || s.next_is(' ') || s.next_is('\'') || s.next_is('"') || s.next_is('`')) {
    return emit(out, TokenKind::AtSign);
  }
  if (s.next_is('>')) return s.take(), emit(out, TokenKind::AtArrow);
  if (s.next_is('?')) return s.take(), emit(out, TokenKind::AtQuestion);
  if (s.next_is('@')) {
    s.take();
    // The second "@" is already taken. Geometric types make "@@" an operator even when a name
    // follows directly; elsewhere it needs a character after it that is not a space, and a dialect
    // whose identifiers may start with "@".
    if (traits_.geometric || s.at_end() || s.next_is(' ') || !is_identifier_start('@')) {
      return emit(out, TokenKind::AtAt);
    }
    s.next();
    out = tokenize_word(s, start);
    return Scan::Token;
  }
  if (traits_.geometric && s.next_is('-') && !starts_comment_at(s, 0)) {
    s.take();
    if (s.next_is('@')) return s.take(), emit(out, TokenKind::AtDashAt);
    // "@-" has no meaning by itself, so without a further operator character this ends the run
    // with an error.
    return consume_custom_operator(s, "@-", std::nullopt, out);
  }
  if (is_identifier_start('@')) {
    s.next();
    out = tokenize_word(s, start);
    return Scan::Token;
  }
  return emit(out, TokenKind::AtSign);
}

// A period starts a number (".5") unless an underscore follows it, which only
// a qualified name allows: after a name ("t._a") or a placeholder, which the
// parser takes a name step after too ("$1._a").
Tokenizer::Scan Tokenizer::scan_period(TokenizerState& s, const Token* prev, Token& out) const {
  if (s.byte_is(1, '_')) {
    // prev is the token directly before, and white space is a token too: "t._a" passes, while "t
    // ._a" fails. At the start of the list prev is null, which also fails.
    const bool after_name_or_placeholder =
        prev != nullptr && (prev->kind == TokenKind::Word || prev->kind == TokenKind::Placeholder);
    if (!after_name_or_placeholder) {
      return s.fail("Unexpected character '_'", s.location()), Scan::Error;
    }
    s.take();
    return emit(out, TokenKind::Period);
  }
  return tokenize_number(s, prev, out);
}

// Whether "--" or "/*" starts `offset` bytes ahead: an operator stops there, so
// that a comment written directly after it stays a comment.
bool Tokenizer::starts_comment_at(const TokenizerState& s, std::size_t offset) const {
  return (s.byte_is(offset, '-') && s.byte_is(offset + 1, '-')) ||
         (s.byte_is(offset, '/') && s.byte_is(offset + 1, '*'));
}

// Extends an operator already taken by as many further operator characters as the dialect allows.
// With none to add, the default kind is emitted, or the scan fails if there is no default. With
// ">" and "=" both allowed, ">>>=" arrives with prefix ">>", takes ">=" and becomes one custom
// operator of four characters.
Tokenizer::Scan Tokenizer::consume_custom_operator(TokenizerState& s, std::string_view prefix,
                                                   std::optional<TokenKind> default_kind,
                                                   Token& out) const {
  const std::size_t start = s.pos;
  while (!s.at_end() && has_class(s.peek(), kCustomOperatorPart) && !starts_comment_at(s, 0)) {
    s.next();
  }
  if (s.pos > start) {
    out = Token::borrowed_text(TokenKind::CustomBinaryOperator, s.joined(prefix, start));
    return Scan::Token;
  }
  if (default_kind) return emit(out, *default_kind);
  // The prefix has been consumed, so the error points at the character after it.
  s.fail("Expected a valid binary operator after '" + std::string(prefix) + "'", s.location());
  return Scan::Error;
}

// A comment whose prefix has been taken.
Token Tokenizer::single_line_comment(TokenizerState& s, std::string_view prefix) const {
  // The start must be saved before the scan moves the cursor, since joined reads from here to
  // wherever the scan stopped. The token's text holds the prefix and, if there is one, the line
  // end; the prefix length is passed along to tell them apart.
  const std::size_t start = s.pos;
  tokenize_single_line_comment(s);
  return Token::borrowed_single_line_comment(s.joined(prefix, start), prefix.size());
}

// Runs to the end of the line, taking its last character. Under PostgreSQL
// any carriage return ends the comment, as the server's own reading does. The
// mysql client reads a script in lines cut at line feeds and drops a comment to
// the end of its line, so under MySQL only a line feed ends it: the text after
// a lone carriage return is the comment's, however it looks.
void Tokenizer::tokenize_single_line_comment(TokenizerState& s) const {
  const std::size_t start = s.pos;
  const std::string_view text = s.text;
  std::size_t end = start;
  auto ends_comment = [&](std::size_t at) { return text[at] == '\n' || (traits_.postgresql && text[at] == '\r'); };
  while (end < text.size() && !ends_comment(end)) {
    // Eight bytes are skipped at once when none is a line end. The size check keeps the read
    // inside the text. A carriage return stops the skip under every dialect, but where it ends
    // nothing the loop just steps over it byte by byte.
    if (text.size() - end >= BYTE_WORD_SIZE) {
      const std::uint64_t word = byte_word_at(text, end);
      if (!has_byte(word, '\n') && !has_byte(word, '\r')) {
        end += BYTE_WORD_SIZE;
        continue;
      }
    }
    ++end;
  }
  // Takes the line end itself, unless the text ran out first. Under PostgreSQL a "\r\n" is split
  // here: the "\r" closes the comment and the "\n" is left for the next token.
  if (end < text.size()) ++end;
  // The search used only a local index; this moves the cursor and brings line and column up to
  // date.
  s.advance_to(end);
}

// The opening "/*" has been taken. The text keeps nested delimiters as written.
Tokenizer::Scan Tokenizer::tokenize_multiline_comment(TokenizerState& s, Token& out) const {
  const std::string_view text = s.text;
  const std::size_t start = s.pos;
  std::size_t depth = 1;
  std::size_t i = start;
  while (i < text.size()) {
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') {
      if (--depth == 0) {
        s.advance_to(i + 2);
        out = Token::borrowed_multi_line_comment(text.substr(start, i - start));
        return Scan::Token;
      }
      i += 2;
    } else if (traits_.nested_comments && text[i] == '/' && i + 1 < text.size() &&
               text[i + 1] == '*') {
      ++depth;
      i += 2;
    } else {
      ++i;
    }
  }
  // Moves to the end before failing, so the error is located where the text ran out, not where the
  // comment began.
  s.advance_to(text.size());
  s.fail("Unexpected EOF while in a multi-line comment", s.location());
  return Scan::Error;
}

}  // namespace qsql
