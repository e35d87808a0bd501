#include "mysql/enum_default.h"

#include <algorithm>

#include "ast/column.h"
#include "ast/data_type.h"
#include "util/variant.h"

namespace qlint {

void add_enum_default(const qsql::DataType& written, std::vector<qsql::ColumnOptionDef>& options) {
  const auto* enum_ = qsql::get_if<qsql::DataType::Enum>(&written.kind);
  if (enum_ == nullptr || enum_->values.empty()) return;
  const auto holds = [&](auto is_kind) { return std::any_of(options.begin(), options.end(), is_kind); };
  const bool not_null = holds([](const qsql::ColumnOptionDef& def) {
    return qsql::holds_alternative<qsql::ColumnOption::NotNull>(def.option.kind);
  });
  const bool valued = holds([](const qsql::ColumnOptionDef& def) {
    return qsql::holds_alternative<qsql::ColumnOption::Default>(def.option.kind) ||
           qsql::holds_alternative<qsql::ColumnOption::Generated>(def.option.kind);
  });
  if (!not_null || valued) return;
  const qsql::EnumMember& first = enum_->values.front();
  std::string name = qsql::visit([](const auto& member) { return member.name; }, first.kind);
  qsql::Expr text{qsql::ValueWithSpan{qsql::Value{qsql::Value::SingleQuotedString{std::move(name)}}, {}}};
  options.push_back(
      qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{qsql::ColumnOption::Default{std::move(text)}}});
}

}  // namespace qlint
