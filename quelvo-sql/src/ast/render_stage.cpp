// Stage parameters, staged-file columns and file commands, and the statements
// that create stages and list or remove their files.
#include "ast/ast_statements.h"
#include "ast/stage.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

// The url, endpoint and pattern are written between quotes, so they take the
// quote doubling like every literal.
void StageParamsObject::fmt(Writer& w) const {
  if (url) w.fill(" URL={}", QuotedText{*url, '\''});
  if (storage_integration) w.fill(" STORAGE_INTEGRATION={}", *storage_integration);
  if (endpoint) w.fill(" ENDPOINT={}", QuotedText{*endpoint, '\''});
  if (!credentials.options.empty()) w.fill(" CREDENTIALS=({})", credentials);
  if (!encryption.options.empty()) w.fill(" ENCRYPTION=({})", encryption);
}

void StageLoadSelectItem::fmt(Writer& w) const {
  if (alias) w.fill("{}.", *alias);
  w.fill("${}", file_col_num);
  if (element) w.fill(":{}", *element);
  if (item_as) w.fill(" AS {}", *item_as);
}

void FileStagingCommand::fmt(Writer& w) const {
  w.fill("{}", stage);
  if (pattern) w.fill(" PATTERN={}", QuotedText{*pattern, '\''});
}

void List::fmt(Writer& w) const { w.fill("LIST {}", command); }

void Remove::fmt(Writer& w) const { w.fill("REMOVE {}", command); }

// The comment is written between quotes, so it takes the quote doubling like
// every literal.
void CreateStage::fmt(Writer& w) const {
  w.fill("CREATE {}{}STAGE {}{}{}", or_replace ? "OR REPLACE " : "", temporary ? "TEMPORARY " : "",
         if_not_exists ? "IF NOT EXISTS " : "", name, stage_params);
  if (!directory_table_params.options.empty()) {
    w.fill(" DIRECTORY=({})", directory_table_params);
  }
  if (!file_format.options.empty()) w.fill(" FILE_FORMAT=({})", file_format);
  if (!copy_options.options.empty()) w.fill(" COPY_OPTIONS=({})", copy_options);
  if (comment) w.fill(" COMMENT={}", single_quoted(*comment));
}

}  // namespace qsql
