// CREATE [TEMPORARY] SEQUENCE [IF NOT EXISTS] name, then options, AS and
// OWNED BY in any order: pg_dump writes AS first, then the options.

#include "ast/ast_statements.h"
#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> parse_create_sequence(Parser& p, bool temporary) {
  CreateSequence sequence;
  sequence.temporary = temporary;
  sequence.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  sequence.name = TRY(parse_object_name(p, false, false));
  while (true) {
    TRY_ASSIGN(std::vector<SequenceOptions> options, parse_sequence_options(p));
    const bool read_options = !options.empty();
    if (sequence.sequence_options.empty()) {
      sequence.sequence_options = std::move(options);
    } else {
      for (SequenceOptions& option : options) sequence.sequence_options.push_back(std::move(option));
    }
    const Token& next = p.peek_token_ref().token;
    if (next.is_keyword(Keyword::AS)) {
      sequence.data_type = TRY(parse_sequence_data_type(p, std::move(sequence.data_type)));
    } else if (next.is_keyword(Keyword::OWNED) &&
               p.peek_nth_token_ref(1).token.is_keyword(Keyword::BY)) {
      sequence.owned_by = TRY(parse_sequence_owned_by(p, std::move(sequence.owned_by)));
    } else if (!read_options) {
      // pg_dump writes six options; doubling would leave room for eight.
      sequence.sequence_options.shrink_to_fit();
      return Statement{Box<CreateSequence>(std::move(sequence))};
    }
  }
}

}  // namespace qsql
