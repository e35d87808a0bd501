// SHOW: a run-time parameter, or one of the listing statements with their
// FROM / IN part, filter, STARTS WITH and LIMIT clauses.

#include "ast/statement.h"
#include "parser/keyword_phrases.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The flag words before the object of SHOW, each at most once, in this order.
struct ShowFlags {
  bool terse = false;
  bool extended = false;
  bool full = false;
  bool session = false;
  bool global = false;
  bool external = false;

  // The order of the calls is the order the words must be written in, since each call looks only
  // at the next token. In SHOW FULL EXTENDED TABLES, FULL is taken and EXTENDED is left over, so
  // parse_show matches no object and ends in its EXTENDED/FULL error.
  static ShowFlags parse(Parser& p) {
    ShowFlags flags;
    flags.terse = p.parse_keyword(Keyword::TERSE);
    flags.extended = p.parse_keyword(Keyword::EXTENDED);
    flags.full = p.parse_keyword(Keyword::FULL);
    flags.session = p.parse_keyword(Keyword::SESSION);
    flags.global = p.parse_keyword(Keyword::GLOBAL);
    flags.external = p.parse_keyword(Keyword::EXTERNAL);
    return flags;
  }
};

// The kind is deduced from the argument, which is taken by value and moved into the box, so
// callers move in a struct they have filled.
template <class Kind>
Statement statement_of(Kind kind) {
  return Statement{Box<Kind>(std::move(kind))};
}

// parse_show_stmt_in reads the word after FROM or IN against this table. A word without a row here
// is read as the start of an object name instead.
constexpr std::array kParentTypes{
    phrase(ShowStatementInParentType::Account, Keyword::ACCOUNT),
    phrase(ShowStatementInParentType::Database, Keyword::DATABASE),
    phrase(ShowStatementInParentType::Schema, Keyword::SCHEMA),
    phrase(ShowStatementInParentType::Table, Keyword::TABLE),
    phrase(ShowStatementInParentType::View, Keyword::VIEW),
};

// Looks ahead without taking anything, so parse_show_stmt_in can decide whether a name follows
// DATABASE or SCHEMA. LIMIT is enough by itself, but STARTS counts only with WITH behind it, so a
// database called starts can still be named. Quoted words are names, not keywords.
bool starts_with_or_limit_follows(const Parser& p) {
  const TokenWithSpan& next = p.peek_token_ref();
  const std::optional<Word> word = next.token.word();
  if (!word || word->quote_style) return false;
  if (word->keyword == Keyword::LIMIT) return true;
  const std::optional<Word> after = p.peek_nth_token_ref(1).token.word();
  return word->keyword == Keyword::STARTS && after && !after->quote_style &&
         after->keyword == Keyword::WITH;
}

// The run-time parameter's words must start at once: a token dropped before
// the first of them lets a word such as CREATE lead the list, and SHOW CREATE x
// would read back as another statement.
bool parameter_words_start(const Parser& p) {
  // The accepted kinds must match those of first_non_word_of_parameter: a word, or one of the four
  // tokens that end the list. A bare SHOW therefore gets past this check with no words at all.
  switch (p.peek_token_ref().token.kind) {
    case TokenKind::Word:
    case TokenKind::EOF_:
    case TokenKind::Eq:
    case TokenKind::SemiColon:
    case TokenKind::VerticalBarRightAngleBracket: return true;
    default: return false;
  }
}

// The parameter's words run to the end of the statement. Any other token
// among them is refused where it stands: the list of words steps over it, and
// the rewritten statement would lose it (SHOW a.b would come back as SHOW a b).
std::optional<std::size_t> first_non_word_of_parameter(const Parser& p) {
  // n counts from the next unread token. For SHOW a.b, 0 is the word a and 1 is the period, so the
  // result is 1. The loop has no bound of its own: it relies on reaching an end token, EOF at the
  // latest.
  for (std::size_t n = 0;; ++n) {
    switch (p.peek_nth_token_ref(n).token.kind) {
      case TokenKind::EOF_:
      case TokenKind::Eq:
      case TokenKind::SemiColon:
      case TokenKind::VerticalBarRightAngleBracket: return std::nullopt;
      // This break leaves the switch only; the for loop goes on to the next token.
      case TokenKind::Word: break;
      default: return n;
    }
  }
}

}  // namespace

// The flags are read first, then the object words are tried one after another. A form that can
// carry EXTENDED or FULL has to be tried before the check that refuses them, and everything after
// that check goes through parse_show_object.
Result<Statement> Parser::parse_show() {
  const ShowFlags flags = ShowFlags::parse(*this);
  // COLUMNS and FIELDS build the same statement, and which of them was written is not recorded.
  if (parse_one_of_keywords({Keyword::COLUMNS, Keyword::FIELDS})) {
    Statement::ShowColumns columns;
    columns.extended = flags.extended;
    columns.full = flags.full;
    columns.show_options = TRY(parse_show_stmt_options());
    return statement_of(std::move(columns));
  }
  if (parse_keyword(Keyword::TABLES)) {
    Statement::ShowTables tables;
    tables.terse = flags.terse;
    // The test of external comes first on purpose: after SHOW EXTERNAL TABLES, the && stops before
    // parse_keyword, so a HISTORY there is not taken and stays for whatever reads next.
    tables.history = !flags.external && parse_keyword(Keyword::HISTORY);
    tables.extended = flags.extended;
    tables.full = flags.full;
    tables.external = flags.external;
    tables.show_options = TRY(parse_show_stmt_options());
    return statement_of(std::move(tables));
  }
  // The two words are tried as a pair before VIEWS alone, and the result is kept because both
  // spellings share the branch below.
  const bool materialized = parse_keywords({Keyword::MATERIALIZED, Keyword::VIEWS});
  if (materialized || parse_keyword(Keyword::VIEWS)) {
    Statement::ShowViews views;
    views.terse = flags.terse;
    views.materialized = materialized;
    views.show_options = TRY(parse_show_stmt_options());
    return statement_of(std::move(views));
  }
  if (parse_keyword(Keyword::FUNCTIONS)) {
    return statement_of(Statement::ShowFunctions{TRY(parse_show_statement_filter())});
  }
  if (parse_keyword(Keyword::PROCESSLIST)) {
    return statement_of(Statement::ShowProcessList{flags.full});
  }
  // The objects further on have no field for these two flags, so they are refused before the
  // object is even looked at: SHOW FULL DATABASES fails here.
  if (flags.extended || flags.full) {
    return ParserError::syntax("EXTENDED/FULL are not supported with this type of SHOW query");
  }
  return parse_show_object(flags.terse, flags.global, flags.session);
}

// The SHOW forms that take none of EXTENDED and FULL.
Result<Statement> Parser::parse_show_object(bool terse, bool global, bool session) {
  // The fixed object words are tried first and the run-time parameter last, because a parameter
  // may be nearly any word and would otherwise swallow the listing forms.
  if (parse_keyword(Keyword::CREATE)) return parse_show_create();
  if (parse_keyword(Keyword::COLLATION)) {
    return statement_of(Statement::ShowCollation{TRY(parse_show_statement_filter())});
  }
  // Outside MySQL these words are left to be read as the parameter's name.
  if (is_dialect(DialectTypeId::MySql) && parse_keyword(Keyword::VARIABLES)) {
    return statement_of(
        Statement::ShowVariables{TRY(parse_show_statement_filter()), global, session});
  }
  // The dialect is tested before parse_keyword, which takes the word when it matches. Swapped,
  // STATUS would be lost in other dialects before it could be read as a parameter name.
  if (is_dialect(DialectTypeId::MySql) && parse_keyword(Keyword::STATUS)) {
    return statement_of(Statement::ShowStatus{TRY(parse_show_statement_filter()), global, session});
  }
  if (parse_keyword(Keyword::CATALOGS)) return parse_show_catalogs(terse);
  if (parse_keyword(Keyword::DATABASES)) return parse_show_databases(terse);
  if (parse_keyword(Keyword::SCHEMAS)) return parse_show_schemas(terse);
  // The flag keeps the spelling: false for CHARACTER SET, true for CHARSET.
  if (parse_keywords({Keyword::CHARACTER, Keyword::SET})) return parse_show_charset(false);
  if (parse_keyword(Keyword::CHARSET)) return parse_show_charset(true);
  if (!parameter_words_start(*this)) return expected("identifier", peek_token_ref());
  // A run-time parameter has no place for the flags: taken and dropped, they
  // would vanish from the rewritten statement.
  if (terse || global || session) {
    return expected("a listing statement after SHOW TERSE, SESSION or GLOBAL", peek_token_ref());
  }
  // The offset counts from the current position, so this check must run before parse_identifiers
  // moves it. It also lets the error point at the offending token rather than at the first word.
  if (const std::optional<std::size_t> other = first_non_word_of_parameter(*this)) {
    return expected("identifier", peek_nth_token_ref(*other));
  }
  return statement_of(Statement::ShowVariable{parse_identifiers()});
}

Result<Statement> Parser::parse_show_create() {
  TRY_ASSIGN(Keyword word,
             expect_one_of_keywords({Keyword::TABLE, Keyword::TRIGGER, Keyword::FUNCTION,
                                     Keyword::PROCEDURE, Keyword::EVENT, Keyword::VIEW}));
  Statement::ShowCreate show;
  switch (word) {
    case Keyword::TABLE: show.obj_type = ShowCreateObject::Table; break;
    case Keyword::TRIGGER: show.obj_type = ShowCreateObject::Trigger; break;
    case Keyword::FUNCTION: show.obj_type = ShowCreateObject::Function; break;
    case Keyword::PROCEDURE: show.obj_type = ShowCreateObject::Procedure; break;
    case Keyword::EVENT: show.obj_type = ShowCreateObject::Event; break;
    // Only VIEW can arrive here, since expect_one_of_keywords lets just the six listed words
    // through. A word added to that list needs a case of its own, or it would be recorded as a
    // view.
    default: show.obj_type = ShowCreateObject::View; break;
  }
  show.obj_name = TRY(parse_object_name(false, false));
  return statement_of(std::move(show));
}

Result<Statement> Parser::parse_show_databases(bool terse) {
  // HISTORY stands between the object word and the options, so it is taken into a local before
  // parse_show_stmt_options runs.
  const bool history = parse_keyword(Keyword::HISTORY);
  return statement_of(Statement::ShowDatabases{terse, history, TRY(parse_show_stmt_options())});
}

Result<Statement> Parser::parse_show_schemas(bool terse) {
  const bool history = parse_keyword(Keyword::HISTORY);
  return statement_of(Statement::ShowSchemas{terse, history, TRY(parse_show_stmt_options())});
}

Result<Statement> Parser::parse_show_catalogs(bool terse) {
  const bool history = parse_keyword(Keyword::HISTORY);
  return statement_of(Statement::ShowCatalogs{terse, history, TRY(parse_show_stmt_options())});
}

Result<Statement> Parser::parse_show_charset(bool is_shorthand) {
  return statement_of(ShowCharset{is_shorthand, TRY(parse_show_statement_filter())});
}

// The clauses are read in one fixed order, and each may be absent. FROM can occur twice with
// different meanings: in SHOW TABLES FROM db LIMIT 5 FROM 'x', the first goes to show_in and the
// second to limit_from.
Result<ShowStatementOptions> Parser::parse_show_stmt_options() {
  ShowStatementOptions options;
  options.show_in = TRY(parse_show_stmt_in());
  TRY_ASSIGN(std::optional<ShowStatementFilter> filter, parse_show_statement_filter());
  if (filter) {
    options.filter_position =
        ShowStatementFilterPosition{ShowStatementFilterPosition::Suffix{std::move(*filter)}};
  }
  if (parse_keywords({Keyword::STARTS, Keyword::WITH})) options.starts_with = TRY(parse_value());
  if (parse_keyword(Keyword::LIMIT)) options.limit = TRY(parse_limit());
  if (parse_keyword(Keyword::FROM)) options.limit_from = TRY(parse_value());
  return options;
}

Result<std::optional<ShowStatementIn>> Parser::parse_show_stmt_in() {
  std::optional<Keyword> clause = parse_one_of_keywords({Keyword::FROM, Keyword::IN});
  if (!clause) return std::optional<ShowStatementIn>();
  ShowStatementIn in;
  in.clause = *clause == Keyword::FROM ? ShowStatementInClause::From : ShowStatementInClause::In;
  // Unset when the next word is no parent type; the name is then required, and is read further
  // down.
  in.parent_type = parse_keyword_phrase(*this, kParentTypes);
  if (in.parent_type) {
    const bool database_or_schema = *in.parent_type == ShowStatementInParentType::Database ||
                                    *in.parent_type == ShowStatementInParentType::Schema;
    // Without this test, SHOW TABLES IN DATABASE LIMIT 5 would take LIMIT as the name of the
    // database. Here it leaves parent_name empty and LIMIT for parse_show_stmt_options.
    if (!(database_or_schema && starts_with_or_limit_follows(*this))) {
      // The name is optional after a type word, as in SHOW TABLES IN ACCOUNT, so a failed read is
      // no error.
      in.parent_name =
          TRY(maybe_parse([](Parser& p) { return p.parse_object_name(false, false); }));
    }
    return std::optional<ShowStatementIn>(std::move(in));
  }
  TRY_ASSIGN(ObjectName name, parse_object_name(false, false));
  // SHOW COLUMNS FROM t FROM db names db.t.
  if (parse_one_of_keywords({Keyword::FROM, Keyword::IN})) {
    TRY_ASSIGN(Ident parent, parse_identifier());
    // The parent goes in front because names are held from the outermost part inwards: the parts
    // [t] become [db, t].
    name.parts.insert(name.parts.begin(), ObjectNamePart{std::move(parent)});
  }
  in.parent_name = std::move(name);
  return std::optional<ShowStatementIn>(std::move(in));
}

// An empty optional means that no filter was written. After LIKE, ILIKE or WHERE the operand is
// required, and its absence is an error.
Result<std::optional<ShowStatementFilter>> Parser::parse_show_statement_filter() {
  using Filter = ShowStatementFilter;
  if (parse_keyword(Keyword::LIKE)) {
    return std::optional<Filter>(Filter{Filter::Like{TRY(parse_literal_string())}});
  }
  if (parse_keyword(Keyword::ILIKE)) {
    return std::optional<Filter>(Filter{Filter::ILike{TRY(parse_literal_string())}});
  }
  if (parse_keyword(Keyword::WHERE)) {
    return std::optional<Filter>(Filter{Filter::Where{TRY(parse_expr())}});
  }
  // A string with no keyword before it, as in SHOW TABLES 'a%', is a filter too. It is read
  // through maybe_parse because a missing string only means there is no filter.
  TRY_ASSIGN(std::optional<std::string> pattern,
             maybe_parse([](Parser& p) { return p.parse_literal_string(); }));
  if (!pattern) return std::optional<Filter>();
  return std::optional<Filter>(Filter{Filter::NoKeyword{std::move(*pattern)}});
}

}  // namespace qsql
