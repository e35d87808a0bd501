#include "lint.h"

namespace qlint {

// Until the rule catalogue lands, every text is compatible as it stands.
std::vector<Diagnostic> lint_sql(std::string_view) { return {}; }

FixOutput fix_sql(std::string_view sql) { return FixOutput{std::string(sql), {}}; }

}  // namespace qlint
