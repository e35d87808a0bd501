/*
 * Recognises MySQL's auto-increment columns by marker or by SERIAL type, reads the number their
 * table starts from, and builds the identity option that replaces them. The functions share no
 * state: each matches on the kind of a syntax node and reads or edits the option list it is given.
 * A caller has to ask has_auto_increment before drop_auto_increment_options, which erases the
 * marker that answer rests on.
 */
#include "mysql/auto_increment.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "ast/table_options.h"
#include "rules/cache_option.h"
#include "rules/integer_literal.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

constexpr std::int64_t kIdentityCache = 65536;

// Kinds other than With and Plain give null, which auto_increment_seed takes as no seed named.
const std::vector<qsql::SqlOption>* searched_options(const qsql::CreateTableOptions& options) {
  if (const auto* with = qsql::get_if<qsql::CreateTableOptions::With>(&options.kind)) return &with->options;
  if (const auto* plain = qsql::get_if<qsql::CreateTableOptions::Plain>(&options.kind)) return &plain->options;
  return nullptr;
}

// The number of AUTO_INCREMENT = <number literal>, or null.
const std::string* seed_text(const qsql::SqlOption& option) {
  const auto* key_value = qsql::get_if<qsql::SqlOption::KeyValue>(&option.kind);
  if (key_value == nullptr || !qsql::ascii_eq_ignore_case(key_value->key.value, "auto_increment")) return nullptr;
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&key_value->value.kind);
  // A value that is not a number literal counts as no match, so the search goes on to the next
  // option.
  if (literal == nullptr) return nullptr;
  const auto* number = qsql::get_if<qsql::Value::Number>(&literal->value.kind);
  return number == nullptr ? nullptr : &number->value;
}

// An optional sign, then digits only, within the signed 64-bit range.
AutoIncrementSeed parse_seed(std::string_view text) {
  const bool signed_ = !text.empty() && (text.front() == '+' || text.front() == '-');
  const std::string_view digits = text.substr(signed_ ? 1 : 0);
  // from_chars reads a '-' but no '+'.
  const std::string_view readable = !text.empty() && text.front() == '+' ? digits : text;
  // The emptiness test is needed because all_of is true of an empty range, so a lone "-" would
  // pass. The digit test is needed because from_chars stops at the first character it cannot use:
  // "12.5" would read as 12.
  const bool well_formed = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
  std::int64_t value = 0;
  // Digits alone can still overflow: 9223372036854775808 passes the test above, then from_chars
  // reports it out of range and the seed is Unusable. "+7" is read from "7", and "-7" with its
  // sign.
  if (well_formed &&
      std::from_chars(readable.data(), readable.data() + readable.size(), value).ec == std::errc{}) {
    return AutoIncrementSeed{AutoIncrementSeed::Kind::Seed, value};
  }
  return AutoIncrementSeed{AutoIncrementSeed::Kind::Unusable, 0};
}

template <class Option>
bool holds_option(const std::vector<qsql::ColumnOptionDef>& options) {
  return std::any_of(options.begin(), options.end(), [](const qsql::ColumnOptionDef& def) {
    return qsql::holds_alternative<Option>(def.option.kind);
  });
}

}  // namespace

bool is_auto_increment_marker(const qsql::ColumnOption& option) {
  const auto* specific = qsql::get_if<qsql::ColumnOption::DialectSpecific>(&option.kind);
  // The option must be exactly one token, which also makes front() valid below.
  if (specific == nullptr || specific->tokens.size() != 1) return false;
  const std::optional<qsql::Word> word = specific->tokens.front().word();
  return word.has_value() && word->value == "AUTO_INCREMENT";
}

AutoIncrementSeed auto_increment_seed(const qsql::ValueWithSpan& number) {
  const auto* text = qsql::get_if<qsql::Value::Number>(&number.value.kind);
  return text == nullptr ? AutoIncrementSeed{AutoIncrementSeed::Kind::Unusable, 0} : parse_seed(text->value);
}

// The first matching option decides, even if its number turns out Unusable. A default-constructed
// seed is returned where no option matches.
AutoIncrementSeed auto_increment_seed(const qsql::CreateTableOptions& options) {
  const std::vector<qsql::SqlOption>* list = searched_options(options);
  if (list == nullptr) return {};
  for (const qsql::SqlOption& option : *list) {
    if (const std::string* text = seed_text(option)) return parse_seed(*text);
  }
  return {};
}

bool has_auto_increment(const std::vector<qsql::ColumnOptionDef>& options) {
  return std::any_of(options.begin(), options.end(),
                     [](const qsql::ColumnOptionDef& def) { return is_auto_increment_marker(def.option); });
}

bool is_serial(const qsql::DataType& type) {
  const auto* custom = qsql::get_if<qsql::DataType::Custom>(&type.kind);
  // A qualified name or a type with modifiers, such as serial(10), is not taken for SERIAL.
  if (custom == nullptr || custom->name.parts.size() != 1 || !custom->modifiers.empty()) return false;
  const auto* ident = qsql::get_if<qsql::Ident>(&custom->name.parts.front().kind);
  return ident != nullptr && qsql::ascii_eq_ignore_case(ident->value, "serial");
}

bool is_auto_increment_column(const qsql::ColumnDef& column) {
  return is_serial(column.data_type) || has_auto_increment(column.options);
}

// MySQL's SERIAL implies NOT NULL and UNIQUE, which have to be spelled out once the type is
// replaced. Each is added only where absent, so a column that already states one gets no duplicate
// and a second call changes nothing.
void add_serial_attributes(std::vector<qsql::ColumnOptionDef>& options) {
  if (!holds_option<qsql::ColumnOption::NotNull>(options)) {
    options.insert(options.begin(),
                   qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{qsql::ColumnOption::NotNull{}}});
  }
  if (!holds_option<qsql::Box<qsql::UniqueConstraint>>(options)) {
    options.push_back(qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{qsql::UniqueConstraint{}}});
  }
}

// DEFAULT goes along with the marker because PostgreSQL refuses a column that has both a default
// and an identity.
void drop_auto_increment_options(std::vector<qsql::ColumnOptionDef>& options) {
  std::erase_if(options, [](const qsql::ColumnOptionDef& def) {
    return is_auto_increment_marker(def.option) || qsql::holds_alternative<qsql::ColumnOption::Default>(def.option.kind);
  });
}

qsql::ColumnOptionDef identity_option(const AutoIncrementSeed& seed) {
  std::vector<qsql::SequenceOptions> sequence;
  sequence.push_back(cache_option(kIdentityCache));
  // An Unusable seed gets no START WITH, just like a missing one; a caller that wants to tell them
  // apart has to look at the seed's kind itself.
  if (seed.kind == AutoIncrementSeed::Kind::Seed) {
    sequence.push_back(qsql::SequenceOptions{qsql::SequenceOptions::StartWith{i64_literal(seed.value), true}});
  }
  qsql::ColumnOption::Generated generated;
  // BY DEFAULT lets an INSERT give its own value for the column, as MySQL does; ALWAYS would
  // refuse it unless the statement overrides it.
  generated.generated_as = qsql::GeneratedAs::ByDefault;
  generated.sequence_options = std::move(sequence);
  return qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{std::move(generated)}};
}

}  // namespace qlint
