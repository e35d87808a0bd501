/*
 * Answers by binary search in a table fixed at compile time whether a function name is one of
 * those PostgreSQL lacks. The table holds lower case only and the name is lowered before the
 * search, so an entry with a capital letter would never be found.
 */
#include "mysql/mysql_only_functions.h"

#include <algorithm>
#include <array>
#include <string>

#include "util/ascii.h"

namespace qlint {

namespace {

// Lower case, sorted. Names PostgreSQL also has, even with other meanings
// (length, format, concat), are not here: a call of one loads.
constexpr auto kMysqlOnly = std::to_array<std::string_view>({
    "adddate", "addtime", "aes_decrypt", "aes_encrypt", "any_value", "benchmark", "bin", "compress",
    "connection_id", "conv", "convert_tz", "crc32", "curdate", "curtime", "database", "date_add", "date_format",
    "date_sub", "datediff", "day", "dayname", "dayofmonth", "dayofweek", "dayofyear", "elt", "encrypt",
    "export_set", "field", "find_in_set", "found_rows", "from_base64", "from_days", "from_unixtime", "get_format",
    "get_lock", "group_concat", "hex", "hour", "if", "ifnull", "inet6_aton", "inet6_ntoa", "inet_aton",
    "inet_ntoa", "instr", "is_free_lock", "isnull", "json_array", "json_array_append", "json_arrayagg",
    "json_contains", "json_contains_path", "json_depth", "json_extract", "json_insert", "json_keys", "json_length",
    "json_merge", "json_merge_patch", "json_merge_preserve", "json_object", "json_objectagg", "json_quote",
    "json_remove", "json_replace", "json_search", "json_set", "json_type", "json_unquote", "json_valid",
    "last_day", "last_insert_id", "lcase", "load_file", "locate", "log2", "make_set", "makedate", "maketime",
    "microsecond", "mid", "minute", "month", "monthname", "oct", "password", "period_add", "period_diff",
    "quarter", "rand", "release_lock", "row_count", "sec_to_time", "second", "sha", "sha1", "sha2", "sleep",
    "soundex", "space", "str_to_date", "strcmp", "subdate", "substring_index", "subtime", "sysdate",
    "time_format", "time_to_sec", "timediff", "timestampadd", "timestampdiff", "to_base64", "to_days",
    "to_seconds", "truncate", "ucase", "uncompress", "unhex", "unix_timestamp", "utc_date", "utc_time",
    "utc_timestamp", "uuid", "uuid_short", "week", "weekday", "weekofyear", "year", "yearweek",
});

// Binary search misses names in an unsorted table, so a misplaced entry stops the build here. The
// order is by character code, with digits before the underscore and the underscore before
// lower-case letters: "inet6_ntoa" precedes "inet_aton", and "date_sub" precedes "datediff".
static_assert(std::is_sorted(kMysqlOnly.begin(), kMysqlOnly.end()));

}  // namespace

// The whole name has to match: "IfNull" is found as "ifnull", while a name with a schema before it
// or quotes around it is not. An empty name gives false.
bool is_mysql_only_function(std::string_view name) {
  return std::binary_search(kMysqlOnly.begin(), kMysqlOnly.end(), qsql::ascii_lower(name));
}

}  // namespace qlint
