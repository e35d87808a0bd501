// CREATE TYPE: enum, range, composite and base types, or a bare name.

#include "ast/ast_statements.h"
#include "ast/user_type.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/utf8.h"

namespace qsql {

namespace {

using RangeOption = UserDefinedTypeRangeOption;
using DefinitionOption = UserDefinedTypeSqlDefinitionOption;

// Reads one keyword = value pair. The keyword decides how the value is parsed: SUBTYPE takes a
// data type, the other five an object name.
Result<RangeOption> parse_range_option(Parser& p) {
  static constexpr Keyword kKeywords[] = {Keyword::SUBTYPE,   Keyword::SUBTYPE_OPCLASS,
                                          Keyword::COLLATION, Keyword::CANONICAL,
                                          Keyword::SUBTYPE_DIFF, Keyword::MULTIRANGE_TYPE_NAME};
  const std::optional<Keyword> keyword = p.parse_one_of_keywords(kKeywords);
  if (!keyword) return p.expected("range option keyword", p.peek_token());
  TRY(p.expect_token(TokenKind::Eq));
  // Must return before the name is read, because a data type has its own grammar.
  if (*keyword == Keyword::SUBTYPE) return RangeOption{RangeOption::Subtype{TRY(parse_data_type(p))}};
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  switch (*keyword) {
    case Keyword::SUBTYPE_OPCLASS: return RangeOption{RangeOption::SubtypeOpClass{std::move(name)}};
    case Keyword::COLLATION: return RangeOption{RangeOption::Collation{std::move(name)}};
    case Keyword::CANONICAL: return RangeOption{RangeOption::Canonical{std::move(name)}};
    case Keyword::SUBTYPE_DIFF: return RangeOption{RangeOption::SubtypeDiff{std::move(name)}};
    // Only MULTIRANGE_TYPE_NAME is left for this branch. A keyword added to kKeywords needs its
    // own case, or it would be stored as a multirange name.
    default: return RangeOption{RangeOption::MultirangeTypeName{std::move(name)}};
  }
}

// TRUE or FALSE; anything else counts as true and stays unread.
bool parse_optional_boolean(Parser& p) {
  if (p.parse_keyword(Keyword::TRUE)) return true;
  // One negation covers both remaining outcomes: COLLATABLE = FALSE gives false and takes the
  // word, any other next word gives true.
  return !p.parse_keyword(Keyword::FALSE);
}

// Handles the options whose value is an object name. The keyword and the equals sign have been
// taken by parse_definition_option, which sends here each keyword it has no case for.
Result<DefinitionOption> parse_named_option(Parser& p, Keyword keyword) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  switch (keyword) {
    case Keyword::INPUT: return DefinitionOption{DefinitionOption::Input{std::move(name)}};
    case Keyword::OUTPUT: return DefinitionOption{DefinitionOption::Output{std::move(name)}};
    case Keyword::RECEIVE: return DefinitionOption{DefinitionOption::Receive{std::move(name)}};
    case Keyword::SEND: return DefinitionOption{DefinitionOption::Send{std::move(name)}};
    case Keyword::TYPMOD_IN: return DefinitionOption{DefinitionOption::TypmodIn{std::move(name)}};
    case Keyword::TYPMOD_OUT: return DefinitionOption{DefinitionOption::TypmodOut{std::move(name)}};
    case Keyword::ANALYZE: return DefinitionOption{DefinitionOption::Analyze{std::move(name)}};
    case Keyword::SUBSCRIPT: return DefinitionOption{DefinitionOption::Subscript{std::move(name)}};
    // LIKE is the one keyword left at this point. Another name-valued option needs a case above,
    // otherwise it would turn into Like.
    default: return DefinitionOption{DefinitionOption::Like{std::move(name)}};
  }
}

Result<DefinitionOption> parse_alignment(Parser& p) {
  static constexpr Keyword kWords[] = {Keyword::CHAR, Keyword::INT2, Keyword::INT4,
                                       Keyword::DOUBLE};
  // The optional form of the keyword test is used so that the error can list the accepted values.
  const std::optional<Keyword> word = p.parse_one_of_keywords(kWords);
  if (!word) return p.expected("alignment value (char, int2, int4, or double)", p.peek_token());
  // The last arm needs no test, since DOUBLE is the only word of kWords not compared before it.
  // Adding a word to kWords means adding an arm too.
  const Alignment alignment = *word == Keyword::CHAR   ? Alignment::Char
                              : *word == Keyword::INT2 ? Alignment::Int2
                              : *word == Keyword::INT4 ? Alignment::Int4
                                                       : Alignment::Double;
  return DefinitionOption{DefinitionOption::Alignment{alignment}};
}

Result<DefinitionOption> parse_storage(Parser& p) {
  static constexpr Keyword kWords[] = {Keyword::PLAIN, Keyword::EXTERNAL, Keyword::EXTENDED,
                                       Keyword::MAIN};
  const std::optional<Keyword> word = p.parse_one_of_keywords(kWords);
  if (!word) return p.expected("storage value (plain, external, extended, or main)", p.peek_token());
  // Works like the chain in parse_alignment: MAIN is what remains once the other three words are
  // ruled out.
  const UserDefinedTypeStorage storage = *word == Keyword::PLAIN      ? UserDefinedTypeStorage::Plain
                                         : *word == Keyword::EXTERNAL ? UserDefinedTypeStorage::External
                                         : *word == Keyword::EXTENDED ? UserDefinedTypeStorage::Extended
                                                                      : UserDefinedTypeStorage::Main;
  return DefinitionOption{DefinitionOption::Storage{storage}};
}

// Accepts a string of exactly one character, counted in code points and not in bytes, and keeps it
// as a char32_t.
Result<DefinitionOption> parse_category(Parser& p) {
  TRY_ASSIGN(std::string text, parse_literal_string(p));
  std::size_t length = 0;
  // decode_utf8 reports through length how many bytes the first character takes. The empty case is
  // kept away from it, as there is no character at position 0.
  const char32_t first = text.empty() ? 0 : decode_utf8(text, 0, length);
  // The string holds one character when that character spans all its bytes. 'U' has length 1 and
  // size 1 and passes, 'é' in UTF-8 has 2 and 2 and passes, 'AB' has 1 and 2 and fails. Emptiness
  // needs its own test, because there length and size are both 0 and would compare equal.
  if (text.empty() || length != text.size()) {
    return ParserError::syntax("CATEGORY value must be a single character");
  }
  return DefinitionOption{DefinitionOption::Category{first}};
}

// Reads one option of a base type. A keyword must be in kKeywords to be recognised at all, and
// then either has a case in the switch or goes to parse_named_option.
Result<DefinitionOption> parse_definition_option(Parser& p) {
  static constexpr Keyword kKeywords[] = {
      Keyword::INPUT,    Keyword::OUTPUT,        Keyword::RECEIVE,   Keyword::SEND,
      Keyword::TYPMOD_IN, Keyword::TYPMOD_OUT,   Keyword::ANALYZE,   Keyword::SUBSCRIPT,
      Keyword::INTERNALLENGTH, Keyword::PASSEDBYVALUE, Keyword::ALIGNMENT, Keyword::STORAGE,
      Keyword::LIKE,     Keyword::CATEGORY,      Keyword::PREFERRED, Keyword::DEFAULT,
      Keyword::ELEMENT,  Keyword::DELIMITER,     Keyword::COLLATABLE};
  const std::optional<Keyword> keyword = p.parse_one_of_keywords(kKeywords);
  if (!keyword) return p.expected("SQL definition option keyword", p.peek_token());
  // The one option without a value, so it has to return before the equals sign is demanded.
  if (*keyword == Keyword::PASSEDBYVALUE) return DefinitionOption{DefinitionOption::PassedByValue{}};
  TRY(p.expect_token(TokenKind::Eq));
  switch (*keyword) {
    case Keyword::INTERNALLENGTH:
      // The length is either the word VARIABLE or an unsigned number: INTERNALLENGTH = 16 gives
      // Fixed with 16, INTERNALLENGTH = VARIABLE gives Variable.
      if (p.parse_keyword(Keyword::VARIABLE)) {
        return DefinitionOption{DefinitionOption::InternalLength{
            UserDefinedTypeInternalLength{UserDefinedTypeInternalLength::Variable{}}}};
      }
      return DefinitionOption{DefinitionOption::InternalLength{
          UserDefinedTypeInternalLength{UserDefinedTypeInternalLength::Fixed{TRY(parse_literal_uint(p))}}}};
    case Keyword::ALIGNMENT: return parse_alignment(p);
    case Keyword::STORAGE: return parse_storage(p);
    case Keyword::CATEGORY: return parse_category(p);
    case Keyword::PREFERRED: return DefinitionOption{DefinitionOption::Preferred{parse_optional_boolean(p)}};
    case Keyword::COLLATABLE:
      return DefinitionOption{DefinitionOption::Collatable{parse_optional_boolean(p)}};
    case Keyword::DELIMITER:
      return DefinitionOption{DefinitionOption::Delimiter{TRY(parse_literal_string(p))}};
    case Keyword::DEFAULT: return DefinitionOption{DefinitionOption::Default{TRY(parse_expr(p))}};
    case Keyword::ELEMENT: return DefinitionOption{DefinitionOption::Element{TRY(parse_data_type(p))}};
    // Nine keywords arrive here: INPUT, OUTPUT, RECEIVE, SEND, TYPMOD_IN, TYPMOD_OUT, ANALYZE,
    // SUBSCRIPT and LIKE.
    default: return parse_named_option(p, *keyword);
  }
}

// "(" already taken: options up to ")", possibly none, then ")".
template <class Option>
Result<std::vector<Option>> parse_option_list(Parser& p,
                                              Result<std::vector<Option>> (*list)(Parser&)) {
  std::vector<Option> options;
  // The closing parenthesis is checked first because the list parsers passed in start by reading
  // an option, so () would fail in them. It is only peeked at, which lets the next line consume it
  // in both cases.
  if (p.peek_token().token.kind != TokenKind::RParen) options = TRY(list(p));
  TRY(p.expect_token(TokenKind::RParen));
  return options;
}

Result<UserDefinedTypeCompositeAttributeDef> parse_attribute(Parser& p) {
  UserDefinedTypeCompositeAttributeDef attribute;
  attribute.name = TRY(parse_identifier(p));
  attribute.data_type = TRY(parse_data_type(p));
  // The collation stays unset when COLLATE is absent.
  if (p.parse_keyword(Keyword::COLLATE)) attribute.collation = TRY(parse_object_name(p, false, false));
  return attribute;
}

Result<UserDefinedTypeRepresentation> parse_composite(Parser& p) {
  UserDefinedTypeRepresentation::Composite composite;
  // Entered after the opening parenthesis. An immediate ")" is consumed here and gives a composite
  // with no attributes, which is why the other expect_token sits inside the branch.
  if (!p.consume_token(TokenKind::RParen)) {
    // A comma must be followed by another attribute. The trailing_commas option, which the enum,
    // range and definition lists pass on, is not consulted here.
    do {
      composite.attributes.push_back(TRY(parse_attribute(p)));
    } while (p.consume_token(TokenKind::Comma));
    TRY(p.expect_token(TokenKind::RParen));
  }
  return UserDefinedTypeRepresentation{std::move(composite)};
}

}  // namespace

// AS and the token after it select the form. CREATE TYPE t AS (a INT) is a composite, CREATE TYPE
// t (INPUT = f) without AS is a base type definition, and CREATE TYPE t alone leaves the
// representation unset.
Result<Statement> parse_create_type(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  CreateType type;
  if (p.parse_keyword(Keyword::AS)) {
    // Returns at once, since parse_create_type_enum takes over the name and builds the whole
    // statement. Nothing below may rely on this branch having run.
    if (p.parse_keyword(Keyword::ENUM)) return parse_create_type_enum(p, std::move(name));
    if (p.parse_keyword(Keyword::RANGE)) {
      TRY(p.expect_token(TokenKind::LParen));
      // The enclosing code has consumed the "(", as parse_option_list requires; that function
      // takes the ")".
      type.representation = UserDefinedTypeRepresentation{UserDefinedTypeRepresentation::Range{
          TRY(parse_option_list(p, parse_range_type_options))}};
    } else if (p.consume_token(TokenKind::LParen)) {
      type.representation = TRY(parse_composite(p));
    } else {
      // AS commits the statement to one of the three forms, so AS followed by anything else is an
      // error and not a bare type name.
      return p.expected("ENUM, RANGE, or '(' after AS", p.peek_token());
    }
  } else if (p.consume_token(TokenKind::LParen)) {
    type.representation = UserDefinedTypeRepresentation{UserDefinedTypeRepresentation::SqlDefinition{
        TRY(parse_option_list(p, parse_type_definition_options))}};
  }
  // The name is moved only here, after the ENUM branch that may need it.
  type.name = std::move(name);
  return Statement{Box<CreateType>(std::move(type))};
}

// Entered after ENUM with the "(" still unread, unlike the range and composite parsers, whose
// caller has taken it.
Result<Statement> parse_create_type_enum(Parser& p, ObjectName name) {
  TRY(p.expect_token(TokenKind::LParen));
  UserDefinedTypeRepresentation::Enum labels;
  // ENUM () is accepted and gives no labels. The test is needed because the comma-separated parser
  // reads a label first.
  if (p.peek_token().token.kind != TokenKind::RParen) {
    labels.labels = TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  CreateType type;
  type.name = std::move(name);
  type.representation = UserDefinedTypeRepresentation{std::move(labels)};
  return Statement{Box<CreateType>(std::move(type))};
}

// Expects at least one option and leaves the parentheses to parse_option_list, which receives this
// function as a pointer and deals with the empty list.
Result<std::vector<UserDefinedTypeRangeOption>> parse_range_type_options(Parser& p) {
  return p.parse_comma_separated(parse_range_option, p.options().trailing_commas);
}

Result<std::vector<UserDefinedTypeSqlDefinitionOption>> parse_type_definition_options(Parser& p) {
  // The same contract as parse_range_type_options: no parentheses, and at least one option.
  return p.parse_comma_separated(parse_definition_option, p.options().trailing_commas);
}

}  // namespace qsql
