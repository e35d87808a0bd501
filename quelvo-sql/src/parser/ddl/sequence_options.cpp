// The options of CREATE SEQUENCE, which identity columns and ALTER SEQUENCE
// share, and the AS and OWNED BY clauses that may stand between them.

#include "ast/ast_statements.h"
#include "ast/data_type.h"
#include "ast/ident.h"
#include "ast/sequence_options.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using MaybeSequenceOption = std::optional<SequenceOptions>;

// Once its leading word matched, a valued option is committed: a missing
// number fails the whole list.
Result<MaybeSequenceOption> parse_one_sequence_option(Parser& p) {
  if (p.parse_keyword(Keyword::INCREMENT)) {
    // BY is optional and only recorded: INCREMENT 5 and INCREMENT BY 5 hold the same value and
    // differ in this flag. WITH after START is handled alike.
    const bool by = p.parse_keyword(Keyword::BY);
    TRY_ASSIGN(Expr value, parse_number(p));
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::IncrementBy{std::move(value), by}});
  }
  if (p.parse_keyword(Keyword::MINVALUE)) {
    TRY_ASSIGN(Expr value, parse_number(p));
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::MinValue{std::move(value)}});
  }
  // A MinValue without a number stands for NO MINVALUE. The NO pairs must match whole: for NO
  // CYCLE this test and the NO MAXVALUE one have to fail with NO still unread.
  if (p.parse_keywords({Keyword::NO, Keyword::MINVALUE})) {
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::MinValue{}});
  }
  if (p.parse_keyword(Keyword::MAXVALUE)) {
    TRY_ASSIGN(Expr value, parse_number(p));
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::MaxValue{std::move(value)}});
  }
  if (p.parse_keywords({Keyword::NO, Keyword::MAXVALUE})) {
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::MaxValue{}});
  }
  if (p.parse_keyword(Keyword::START)) {
    const bool with = p.parse_keyword(Keyword::WITH);
    TRY_ASSIGN(Expr value, parse_number(p));
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::StartWith{std::move(value), with}});
  }
  if (p.parse_keyword(Keyword::CACHE)) {
    TRY_ASSIGN(Expr value, parse_number(p));
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::Cache{std::move(value)}});
  }
  if (p.parse_keywords({Keyword::NO, Keyword::CYCLE})) {
    // The flag is true when NO was written, so CYCLE gives false and NO CYCLE gives true. Code
    // that reads it must not take true as cycling.
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::Cycle{true}});
  }
  if (p.parse_keyword(Keyword::CYCLE)) {
    return MaybeSequenceOption(SequenceOptions{SequenceOptions::Cycle{false}});
  }
  // An empty optional is no error; it tells the caller that the next token starts no option.
  return MaybeSequenceOption();
}

}  // namespace

// Reads options in any order until none matches. Source order and repeats are kept, and no options
// at all gives an empty vector.
Result<std::vector<SequenceOptions>> parse_sequence_options(Parser& p) {
  std::vector<SequenceOptions> options;
  while (true) {
    TRY_ASSIGN(MaybeSequenceOption option, parse_one_sequence_option(p));
    if (!option) return options;
    options.push_back(std::move(*option));
  }
}

// The caller passes the type found so far and gets it back unchanged when there is no AS. That
// makes a second AS detectable, and it fails before its type is read.
Result<std::optional<DataType>> parse_sequence_data_type(Parser& p, std::optional<DataType> current) {
  if (!p.parse_keyword(Keyword::AS)) return current;
  if (current) {
    return p.error_before_next_token("conflicting or redundant sequence AS data_type options");
  }
  TRY_ASSIGN(DataType data_type, parse_data_type(p));
  return std::optional<DataType>(std::move(data_type));
}

Result<std::optional<ObjectName>> parse_sequence_owned_by(Parser& p, 
    std::optional<ObjectName> current) {
  if (!p.parse_keywords({Keyword::OWNED, Keyword::BY})) return current;
  if (current) {
    return p.error_before_next_token("conflicting or redundant sequence OWNED BY options");
  }
  // NONE is stored as a one-part name, always spelled in capitals and with an empty span, whatever
  // the letter case in the source.
  if (p.parse_keyword(Keyword::NONE)) {
    ObjectName none;
    none.parts.push_back(ObjectNamePart{Ident{"NONE", std::nullopt, Span{}}});
    return std::optional<ObjectName>(std::move(none));
  }
  TRY_ASSIGN(ObjectName owner, parse_object_name(p, false, false));
  return std::optional<ObjectName>(std::move(owner));
}

}  // namespace qsql
