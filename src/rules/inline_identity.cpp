#include "rules/inline_identity.h"

#include <limits>
#include <optional>
#include <utility>

#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "rules/cache_option.h"
#include "rules/integer_literal.h"

namespace qlint {

namespace {

// The values a sequence of a type counts through: smallint and integer,
// under any of their names, bound it; any other type counts as bigint does,
// as a sequence without AS does.
struct CountingRange {
  std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  std::int64_t highest = std::numeric_limits<std::int64_t>::max();
};

template <class Integer>
constexpr CountingRange range_of() {
  return {std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()};
}

CountingRange counting_range(const qsql::DataType* type) {
  if (type == nullptr) return {};
  const auto& kind = type->kind;
  if (qsql::holds_alternative<qsql::DataType::SmallInt>(kind) || qsql::holds_alternative<qsql::DataType::Int2>(kind)) {
    return range_of<std::int16_t>();
  }
  if (qsql::holds_alternative<qsql::DataType::Int>(kind) || qsql::holds_alternative<qsql::DataType::Int4>(kind) ||
      qsql::holds_alternative<qsql::DataType::Integer>(kind)) {
    return range_of<std::int32_t>();
  }
  return {};
}

// An option's value as written, and its number when it is a 64-bit integer.
struct WrittenValue {
  qsql::Expr expr;
  std::optional<std::int64_t> number;
};

// What a sequence's options set, the last of each kind holding; NO MINVALUE
// and NO MAXVALUE take back a bound.
struct SequenceSettings {
  std::optional<WrittenValue> start;
  std::optional<WrittenValue> increment;
  std::optional<WrittenValue> lowest;
  std::optional<WrittenValue> highest;
  bool cycle = false;
};

std::optional<WrittenValue> written_value(const std::optional<qsql::Expr>& expr) {
  if (!expr) return std::nullopt;
  return WrittenValue{*expr, expr_as_i64(*expr)};
}

SequenceSettings settings_of(const std::vector<qsql::SequenceOptions>& options) {
  SequenceSettings settings;
  for (const qsql::SequenceOptions& option : options) {
    if (const auto* start = qsql::get_if<qsql::SequenceOptions::StartWith>(&option.kind)) {
      settings.start = written_value(start->value);
    } else if (const auto* increment = qsql::get_if<qsql::SequenceOptions::IncrementBy>(&option.kind)) {
      settings.increment = written_value(increment->value);
    } else if (const auto* lowest = qsql::get_if<qsql::SequenceOptions::MinValue>(&option.kind)) {
      settings.lowest = written_value(lowest->value);
    } else if (const auto* highest = qsql::get_if<qsql::SequenceOptions::MaxValue>(&option.kind)) {
      settings.highest = written_value(highest->value);
    } else if (const auto* cycle = qsql::get_if<qsql::SequenceOptions::Cycle>(&option.kind)) {
      settings.cycle = !cycle->no;
    }
  }
  return settings;
}

bool is_descending(const SequenceSettings& settings) {
  return settings.increment && settings.increment->number && *settings.increment->number < 0;
}

// A 64-bit integer in plain decimal; any other value as it was written.
qsql::Expr value_expr(const WrittenValue& value) { return value.number ? i64_as_parsed(*value.number) : value.expr; }

// Where a cycling sequence wraps round, when its type sets the bound, and the
// identity, counting in a wider type, would wrap round elsewhere: the highest
// value counting up, the lowest counting down.
struct WrapBound {
  bool highest = false;
  std::int64_t value = 0;
};

std::optional<WrapBound> wrap_bound_of(const SequenceSettings& settings, CountingRange own, CountingRange identity) {
  if (!settings.cycle) return std::nullopt;
  if (is_descending(settings)) {
    if (settings.lowest || own.lowest == identity.lowest) return std::nullopt;
    return WrapBound{false, own.lowest};
  }
  if (settings.highest || own.highest == identity.highest) return std::nullopt;
  return WrapBound{true, own.highest};
}

// One bound of the identity: the one the sequence was written with where it
// differs from the identity's own, written, or nothing.
struct IdentityBound {
  std::optional<qsql::Expr> written;
  // Where the identity's counting ends: unknown when the written value is
  // no 64-bit integer.
  std::optional<std::int64_t> value;
};

IdentityBound identity_bound(const std::optional<WrittenValue>& given, std::int64_t identity_default) {
  if (!given || given->number == identity_default) return {std::nullopt, identity_default};
  return {value_expr(*given), given->number};
}

}  // namespace

qsql::ColumnOptionDef inline_identity(qsql::GeneratedAs generated_as,
                                      const std::vector<qsql::SequenceOptions>& sequence,
                                      const qsql::DataType* sequence_type, const qsql::DataType& column_type,
                                      std::int64_t cache) {
  const SequenceSettings settings = settings_of(sequence);
  const CountingRange identity = counting_range(&column_type);
  const bool descending = is_descending(settings);
  // A sequence counting up starts at its lowest value, and ends at its
  // type's highest by default; counting down, the other way round.
  IdentityBound lowest = identity_bound(settings.lowest, descending ? identity.lowest : 1);
  IdentityBound highest = identity_bound(settings.highest, descending ? -1 : identity.highest);
  if (const auto wrap = wrap_bound_of(settings, counting_range(sequence_type), identity)) {
    (wrap->highest ? highest : lowest) = IdentityBound{i64_as_parsed(wrap->value), wrap->value};
  }
  const std::optional<std::int64_t> identity_start = descending ? highest.value : lowest.value;

  std::vector<qsql::SequenceOptions> options;
  if (settings.start && !(settings.start->number && settings.start->number == identity_start)) {
    options.push_back(qsql::SequenceOptions{qsql::SequenceOptions::StartWith{value_expr(*settings.start), true}});
  }
  if (settings.increment && settings.increment->number != 1) {
    options.push_back(qsql::SequenceOptions{qsql::SequenceOptions::IncrementBy{value_expr(*settings.increment), true}});
  }
  if (lowest.written) options.push_back(qsql::SequenceOptions{qsql::SequenceOptions::MinValue{lowest.written}});
  if (highest.written) options.push_back(qsql::SequenceOptions{qsql::SequenceOptions::MaxValue{highest.written}});
  if (settings.cycle) options.push_back(qsql::SequenceOptions{qsql::SequenceOptions::Cycle{false}});
  options.push_back(cache_option(cache));
  // The parser marks every GENERATED it reads as written with its keyword.
  qsql::ColumnOption::Generated generated{generated_as, std::move(options), std::nullopt, std::nullopt, true};
  return qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{std::move(generated)}};
}

std::optional<qsql::SequenceOptions> type_wrap_bound(const std::vector<qsql::SequenceOptions>& options,
                                                     const qsql::DataType& counted_in,
                                                     const qsql::DataType& counts_in) {
  const auto wrap = wrap_bound_of(settings_of(options), counting_range(&counted_in), counting_range(&counts_in));
  if (!wrap) return std::nullopt;
  if (wrap->highest) return qsql::SequenceOptions{qsql::SequenceOptions::MaxValue{i64_as_parsed(wrap->value)}};
  return qsql::SequenceOptions{qsql::SequenceOptions::MinValue{i64_as_parsed(wrap->value)}};
}

}  // namespace qlint
