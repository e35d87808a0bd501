// SHOW: a run-time parameter, or one of the listing statements with their
// FROM / IN part, filter, STARTS WITH and LIMIT clauses.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// The flag words before the object of SHOW, each at most once, in this order.
struct ShowFlags {
  // The false defaults let the initializers in parse_show list only the flags that a form keeps.
  bool terse = false;
  bool extended = false;
  bool full = false;
  bool session = false;
  bool global = false;
  bool external = false;

  static ShowFlags parse(Parser& p) {
    ShowFlags flags;
    // Each word has one turn. In SHOW FULL EXTENDED TABLES the turn of EXTENDED has passed when
    // FULL is read, so EXTENDED stays unread and TABLES is not recognised.
    flags.terse = p.parse_keyword(Keyword::TERSE);
    flags.extended = p.parse_keyword(Keyword::EXTENDED);
    flags.full = p.parse_keyword(Keyword::FULL);
    flags.session = p.parse_keyword(Keyword::SESSION);
    flags.global = p.parse_keyword(Keyword::GLOBAL);
    flags.external = p.parse_keyword(Keyword::EXTERNAL);
    return flags;
  }
};

template <class Kind>
Statement statement_of(Kind kind) {
  return Statement{Box<Kind>(std::move(kind))};
}

constexpr std::array kParentTypes{
    phrase(ShowStatementInParentType::Account, Keyword::ACCOUNT),
    phrase(ShowStatementInParentType::Database, Keyword::DATABASE),
    phrase(ShowStatementInParentType::Schema, Keyword::SCHEMA),
    phrase(ShowStatementInParentType::Table, Keyword::TABLE),
    phrase(ShowStatementInParentType::View, Keyword::VIEW),
};

bool starts_with_or_limit_follows(const Parser& p) {
  const TokenWithSpan& next = p.peek_token_ref();
  const std::optional<Word> word = next.token.word();
  // A quoted word is a name, so "LIMIT" in quotes does not count as the clause.
  if (!word || word->quote_style) return false;
  if (word->keyword == Keyword::LIMIT) return true;
  // LIMIT is enough alone, but STARTS opens a clause only when WITH comes next. Otherwise it can
  // be the name of the parent.
  const std::optional<Word> after = p.peek_nth_token_ref(1).token.word();
  return word->keyword == Keyword::STARTS && after && !after->quote_style &&
         after->keyword == Keyword::WITH;
}

// The run-time parameter's words must start at once: a token dropped before
// the first of them lets a word such as CREATE lead the list, and SHOW CREATE x
// would read back as another statement.
bool parameter_words_start(const Parser& p) {
  switch (p.peek_token_ref().token.kind) {
    case TokenKind::Word:
    // The tokens that end the list are accepted as well, so a bare SHOW passes this check with no
    // words at all.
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
  // The scan only peeks, so the parser does not move. For SHOW a.b, a is at 0 and the dot at 1,
  // and the result is 1, which the caller uses to place its error.
  for (std::size_t n = 0;; ++n) {
    switch (p.peek_nth_token_ref(n).token.kind) {
      case TokenKind::EOF_:
      case TokenKind::Eq:
      case TokenKind::SemiColon:
      case TokenKind::VerticalBarRightAngleBracket: return std::nullopt;
      case TokenKind::Word: break;
      default: return n;
    }
  }
}

// A flag word read before a form whose tree has no place for it is refused:
// taken and dropped, it would vanish from the rewritten statement.
Result<void> refuse_flags_not_kept(const ShowFlags& read, const ShowFlags& kept) {
  struct Flag {
    // A pointer to member lets one table row test the same flag in both the read and the kept set.
    bool ShowFlags::*member;
    std::string_view word;
  };
  static constexpr Flag kFlags[] = {
      {&ShowFlags::terse, "TERSE"},     {&ShowFlags::extended, "EXTENDED"},
      {&ShowFlags::full, "FULL"},       {&ShowFlags::session, "SESSION"},
      {&ShowFlags::global, "GLOBAL"},   {&ShowFlags::external, "EXTERNAL"},
  };
  for (const Flag& flag : kFlags) {
    // The first refused flag in table order is the one reported, whatever others were read with
    // it.
    if (read.*flag.member && !(kept.*flag.member)) {
      return ParserError::syntax(std::string(flag.word) +
                                 " is not supported with this type of SHOW query");
    }
  }
  return {};
}

// The flags parse_show_object receives.
ShowFlags object_flags(bool terse, bool global, bool session) {
  // EXTENDED, FULL and EXTERNAL keep their false default, so used as a kept set this refuses all
  // three.
  ShowFlags flags;
  flags.terse = terse;
  flags.global = global;
  flags.session = session;
  return flags;
}

}  // namespace

Result<Statement> parse_show(Parser& p) {
  const ShowFlags flags = ShowFlags::parse(p);
  if (p.parse_one_of_keywords({Keyword::COLUMNS, Keyword::FIELDS})) {
    // Each form checks the flags right after its own keyword, before it reads its clauses, so a
    // misplaced flag is reported ahead of errors further on.
    TRY(refuse_flags_not_kept(flags, {.extended = true, .full = true}));
    ShowColumns columns;
    columns.extended = flags.extended;
    columns.full = flags.full;
    columns.show_options = TRY(parse_show_stmt_options(p));
    return statement_of(std::move(columns));
  }
  if (p.parse_keyword(Keyword::TABLES)) {
    TRY(refuse_flags_not_kept(
        flags, {.terse = true, .extended = true, .full = true, .external = true}));
    ShowTables tables;
    tables.terse = flags.terse;
    // HISTORY is tried only without EXTERNAL. After SHOW EXTERNAL TABLES the word is left unread.
    tables.history = !flags.external && p.parse_keyword(Keyword::HISTORY);
    tables.extended = flags.extended;
    tables.full = flags.full;
    tables.external = flags.external;
    tables.show_options = TRY(parse_show_stmt_options(p));
    return statement_of(std::move(tables));
  }
  // The pair is tried first and must match as a whole. The test below tries VIEWS alone only when
  // the pair was not found, and materialized records which one it was.
  const bool materialized = p.parse_keywords({Keyword::MATERIALIZED, Keyword::VIEWS});
  if (materialized || p.parse_keyword(Keyword::VIEWS)) {
    TRY(refuse_flags_not_kept(flags, {.terse = true}));
    ShowViews views;
    views.terse = flags.terse;
    views.materialized = materialized;
    views.show_options = TRY(parse_show_stmt_options(p));
    return statement_of(std::move(views));
  }
  if (p.parse_keyword(Keyword::FUNCTIONS)) {
    // An empty kept set means that this form accepts no flag words.
    TRY(refuse_flags_not_kept(flags, {}));
    return statement_of(ShowFunctions{TRY(parse_show_statement_filter(p))});
  }
  if (p.parse_keyword(Keyword::PROCESSLIST)) {
    TRY(refuse_flags_not_kept(flags, {.full = true}));
    return statement_of(ShowProcessList{flags.full});
  }
  // This test comes before the general refusal so that one message covers both flags. After it,
  // EXTERNAL is the only flag the next line can still refuse.
  if (flags.extended || flags.full) {
    return ParserError::syntax("EXTENDED/FULL are not supported with this type of SHOW query");
  }
  TRY(refuse_flags_not_kept(flags, object_flags(true, true, true)));
  return parse_show_object(p, flags.terse, flags.global, flags.session);
}

// The SHOW forms that take none of EXTENDED and FULL.
Result<Statement> parse_show_object(Parser& p, bool terse, bool global, bool session) {
  // The three arguments are put back into a ShowFlags so that refuse_flags_not_kept can serve here
  // too.
  const ShowFlags flags = object_flags(terse, global, session);
  if (p.parse_keyword(Keyword::CREATE)) {
    TRY(refuse_flags_not_kept(flags, {}));
    return parse_show_create(p);
  }
  if (p.parse_keyword(Keyword::COLLATION)) {
    TRY(refuse_flags_not_kept(flags, {}));
    return statement_of(ShowCollation{TRY(parse_show_statement_filter(p))});
  }
  // Outside MySQL these words are left to be read as the parameter's name.
  if (p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::VARIABLES)) {
    // SHOW GLOBAL VARIABLES and SHOW SESSION VARIABLES are kept, while TERSE is refused.
    TRY(refuse_flags_not_kept(flags, object_flags(false, true, true)));
    return statement_of(
        ShowVariables{TRY(parse_show_statement_filter(p)), global, session});
  }
  if (p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::STATUS)) {
    TRY(refuse_flags_not_kept(flags, object_flags(false, true, true)));
    return statement_of(ShowStatus{TRY(parse_show_statement_filter(p)), global, session});
  }
  // Catalogs, databases and schemas share this set: TERSE is handed on to their parsers, and
  // GLOBAL or SESSION is refused.
  const ShowFlags terse_only = object_flags(true, false, false);
  if (p.parse_keyword(Keyword::CATALOGS)) {
    TRY(refuse_flags_not_kept(flags, terse_only));
    return parse_show_catalogs(p, terse);
  }
  if (p.parse_keyword(Keyword::DATABASES)) {
    TRY(refuse_flags_not_kept(flags, terse_only));
    return parse_show_databases(p, terse);
  }
  if (p.parse_keyword(Keyword::SCHEMAS)) {
    TRY(refuse_flags_not_kept(flags, terse_only));
    return parse_show_schemas(p, terse);
  }
  const bool character_set = p.parse_keywords({Keyword::CHARACTER, Keyword::SET});
  if (character_set || p.parse_keyword(Keyword::CHARSET)) {
    TRY(refuse_flags_not_kept(flags, {}));
    // The shorthand flag is true for CHARSET and false for CHARACTER SET.
    return parse_show_charset(p, !character_set);
  }
  // From here on the words name a run-time parameter. The first token is checked before the flags,
  // so SHOW TERSE followed by a number complains about the number, and SHOW TERSE x about TERSE.
  if (!parameter_words_start(p)) return p.expected("identifier", p.peek_token_ref());
  TRY(refuse_flags_not_kept(flags, {}));
  if (const std::optional<std::size_t> other = first_non_word_of_parameter(p)) {
    return p.expected("identifier", p.peek_nth_token_ref(*other));
  }
  // parse_identifiers runs last, since both checks above look at tokens it has not yet consumed.
  return statement_of(ShowVariable{parse_identifiers(p)});
}

Result<Statement> parse_show_create(Parser& p) {
  TRY_ASSIGN(Keyword word,
             p.expect_one_of_keywords({Keyword::TABLE, Keyword::TRIGGER, Keyword::FUNCTION,
                                     Keyword::PROCEDURE, Keyword::EVENT, Keyword::VIEW}));
  ShowCreate show;
  switch (word) {
    case Keyword::TABLE: show.obj_type = ShowCreateObject::Table; break;
    case Keyword::TRIGGER: show.obj_type = ShowCreateObject::Trigger; break;
    case Keyword::FUNCTION: show.obj_type = ShowCreateObject::Function; break;
    case Keyword::PROCEDURE: show.obj_type = ShowCreateObject::Procedure; break;
    case Keyword::EVENT: show.obj_type = ShowCreateObject::Event; break;
    // Only VIEW can reach the default, as the call above accepts no other word without a case.
    default: show.obj_type = ShowCreateObject::View; break;
  }
  show.obj_name = TRY(parse_object_name(p, false, false));
  return statement_of(std::move(show));
}

Result<Statement> parse_show_databases(Parser& p, bool terse) {
  // HISTORY stands straight after the object word, so it must be read before the options. The
  // schema and catalog parsers do the same.
  const bool history = p.parse_keyword(Keyword::HISTORY);
  return statement_of(ShowDatabases{terse, history, TRY(parse_show_stmt_options(p))});
}

Result<Statement> parse_show_schemas(Parser& p, bool terse) {
  const bool history = p.parse_keyword(Keyword::HISTORY);
  return statement_of(ShowSchemas{terse, history, TRY(parse_show_stmt_options(p))});
}

Result<Statement> parse_show_catalogs(Parser& p, bool terse) {
  const bool history = p.parse_keyword(Keyword::HISTORY);
  return statement_of(ShowCatalogs{terse, history, TRY(parse_show_stmt_options(p))});
}

Result<Statement> parse_show_charset(Parser& p, bool is_shorthand) {
  return statement_of(ShowCharset{is_shorthand, TRY(parse_show_statement_filter(p))});
}

Result<ShowStatementOptions> parse_show_stmt_options(Parser& p) {
  ShowStatementOptions options;
  // The clauses are read once each in this order, and all are optional: SHOW TABLES IN db LIKE
  // 'a%' STARTS WITH 'a' LIMIT 10 FROM 'ab' fills every one.
  options.show_in = TRY(parse_show_stmt_in(p));
  TRY_ASSIGN(std::optional<ShowStatementFilter> filter, parse_show_statement_filter(p));
  if (filter) {
    // The filter is stored as a Suffix because it is read after the FROM or IN part.
    options.filter_position =
        ShowStatementFilterPosition{ShowStatementFilterPosition::Suffix{std::move(*filter)}};
  }
  if (p.parse_keywords({Keyword::STARTS, Keyword::WITH})) options.starts_with = TRY(parse_value(p));
  if (p.parse_keyword(Keyword::LIMIT)) options.limit = TRY(parse_limit(p));
  // This FROM is the one after LIMIT. A FROM straight after the object word has already been taken
  // by parse_show_stmt_in as the parent.
  if (p.parse_keyword(Keyword::FROM)) options.limit_from = TRY(parse_value(p));
  return options;
}

Result<std::optional<ShowStatementIn>> parse_show_stmt_in(Parser& p) {
  std::optional<Keyword> clause = p.parse_one_of_keywords({Keyword::FROM, Keyword::IN});
  // A missing clause is not an error, so the result is a success that holds an empty optional.
  if (!clause) return std::optional<ShowStatementIn>();
  ShowStatementIn in;
  in.clause = *clause == Keyword::FROM ? ShowStatementInClause::From : ShowStatementInClause::In;
  in.parent_type = parse_keyword_phrase(p, kParentTypes);
  if (in.parent_type) {
    const bool database_or_schema = *in.parent_type == ShowStatementInParentType::Database ||
                                    *in.parent_type == ShowStatementInParentType::Schema;
    // DATABASE and SCHEMA can stand without a name. In IN DATABASE STARTS WITH 'x' the word STARTS
    // would otherwise be read as the name, and the clause would be lost to
    // parse_show_stmt_options.
    if (!(database_or_schema && starts_with_or_limit_follows(p))) {
      in.parent_name =
          TRY(p.maybe_parse([](Parser& p) { return parse_object_name(p, false, false); }));
    }
    return std::optional<ShowStatementIn>(std::move(in));
  }
  // Without a type word the name is mandatory, and a failure here is reported.
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  // SHOW COLUMNS FROM t FROM db names db.t.
  if (p.parse_one_of_keywords({Keyword::FROM, Keyword::IN})) {
    TRY_ASSIGN(Ident parent, parse_identifier(p));
    // The parent goes in front of all the parts already read, so s.t followed by FROM db becomes
    // db.s.t.
    name.parts.insert(name.parts.begin(), ObjectNamePart{std::move(parent)});
  }
  in.parent_name = std::move(name);
  return std::optional<ShowStatementIn>(std::move(in));
}

Result<std::optional<ShowStatementFilter>> parse_show_statement_filter(Parser& p) {
  using Filter = ShowStatementFilter;
  if (p.parse_keyword(Keyword::LIKE)) {
    // After LIKE or ILIKE a string must follow, so here a missing one is an error, unlike the bare
    // pattern below.
    return std::optional<Filter>(Filter{Filter::Like{TRY(parse_literal_string(p))}});
  }
  if (p.parse_keyword(Keyword::ILIKE)) {
    return std::optional<Filter>(Filter{Filter::ILike{TRY(parse_literal_string(p))}});
  }
  if (p.parse_keyword(Keyword::WHERE)) {
    return std::optional<Filter>(Filter{Filter::Where{TRY(parse_expr(p))}});
  }
  // A string may also stand without a keyword, as in SHOW TABLES 'a%'. It is only attempted,
  // because having no filter at all is valid and gives an empty optional.
  TRY_ASSIGN(std::optional<std::string> pattern,
             p.maybe_parse([](Parser& p) { return parse_literal_string(p); }));
  if (!pattern) return std::optional<Filter>();
  return std::optional<Filter>(Filter{Filter::NoKeyword{std::move(*pattern)}});
}

}  // namespace qsql
