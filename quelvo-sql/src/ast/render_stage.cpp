// Stage parameters, staged-file columns and file commands.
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

}  // namespace qsql
