#include "mysql.h"

namespace qlint {

// Until the translation lands, the text passes through unchanged.
FixOutput fix_sql_mysql(std::string_view sql) { return FixOutput{std::string(sql), {}}; }

}  // namespace qlint
