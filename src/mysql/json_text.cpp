/*
 * Leaves the check to nlohmann's parser, whose accept returns false on malformed text instead of
 * throwing.
 */
#include "mysql/json_text.h"

#include <nlohmann/json.hpp>

namespace qlint {

bool is_json_text(std::string_view text) { return nlohmann::json::accept(text); }

}  // namespace qlint
