// Column definitions and their options. The key, reference and check options
// reuse the table-constraint records but write their shorter column form.

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "ast/table_options.h"
#include "util/overloaded.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Renders a column as its name, its type and then its options, separated by blanks. ColumnDef::fmt
// writes each ColumnOptionDef, which puts an optional constraint name before its ColumnOption, and
// that option picks its text by the alternative it holds. Simple options are written in place,
// while references, generated columns, identities, policies and tags go through the helpers.
// Primary key, unique and reference options share one helper for their trailing characteristics.
void put_column_characteristics(Writer& w, const std::optional<ConstraintCharacteristics>& c) {
  if (c) w.fill(" {}", *c);
}

// Starts straight at REFERENCES, since the column being defined is the referring one. A key to
// t(id) with both actions set gives REFERENCES t (id) ON DELETE ... ON UPDATE ..., and an empty
// column list drops the parentheses.
void put_references(Writer& w, const ForeignKeyConstraint& key) {
  w.fill("REFERENCES {}", key.foreign_table);
  if (!key.referred_columns.empty()) {
    w.fill(" ({})", SeparatedList(key.referred_columns, ", "));
  }
  if (key.match_kind) w.fill(" {}", to_sql(*key.match_kind));
  if (key.on_delete) w.fill(" ON DELETE {}", to_sql(*key.on_delete));
  if (key.on_update) w.fill(" ON UPDATE {}", to_sql(*key.on_update));
  put_column_characteristics(w, key.characteristics);
}

void put_generated(Writer& w, const ColumnOption::Generated& generated) {
  // The missing expression is what marks an identity column; the early return keeps the expression
  // code below from dereferencing an empty optional.
  if (!generated.generation_expr) {
    w.fill("GENERATED {} AS IDENTITY", to_sql(generated.generated_as));
    if (generated.sequence_options && !generated.sequence_options->empty()) {
      // The separator is empty, so any blank between the sequence options has to come from their
      // own rendering. The emptiness test above avoids an empty pair of parentheses.
      w.fill(" ({} )", SeparatedList(*generated.sequence_options, ""));
    }
    return;
  }
  // The mode follows the closing parenthesis with no blank added here, so any blank has to be part
  // of the to_sql text. An absent mode adds nothing.
  const std::string_view mode =
      generated.generation_expr_mode ? to_sql(*generated.generation_expr_mode) : "";
  // Keeps the spelling with or without the keywords: GENERATED ALWAYS AS (a + b) or just AS (a +
  // b).
  if (generated.generated_keyword) {
    w.fill("GENERATED ALWAYS AS ({}){}", **generated.generation_expr, mode);
  } else {
    w.fill("AS ({}){}", **generated.generation_expr, mode);
  }
}

void put_identity(Writer& w, const IdentityPropertyKind& kind) {
  const bool autoincrement = holds_alternative<IdentityPropertyKind::Autoincrement>(kind.kind);
  // Both alternatives carry the same property record, so the visitor returns a reference into the
  // kind and the rest of the function needs no second case split. Only the leading keyword
  // differs.
  const IdentityProperty& property =
      qsql::visit([](const auto& k) -> const IdentityProperty& { return k.property; }, kind.kind);
  w.write(autoincrement ? "AUTOINCREMENT" : "IDENTITY");
  // Seed 1 and increment 2 give IDENTITY(1, 2) in the call form and IDENTITY START 1 INCREMENT 2
  // in the other. Without parameters the keyword stands alone.
  if (property.parameters) {
    qsql::visit(overloaded{
                   [&](const IdentityPropertyFormatKind::FunctionCall& call) {
                     w.fill("({}, {})", call.parameters.seed, call.parameters.increment);
                   },
                   [&](const IdentityPropertyFormatKind::StartAndIncrement& start) {
                     w.fill(" START {} INCREMENT {}", start.parameters.seed,
                            start.parameters.increment);
                   },
               },
               property.parameters->kind);
  }
  if (property.order) w.fill(" {}", to_sql(*property.order));
}

void put_policy(Writer& w, const ColumnPolicy& policy) {
  // Anything but a masking policy is written as a projection policy, so a further alternative
  // would need its own keyword here.
  const bool masking = holds_alternative<ColumnPolicy::MaskingPolicy>(policy.kind);
  const ColumnPolicyProperty& property =
      qsql::visit([](const auto& p) -> const ColumnPolicyProperty& { return p.property; },
                  policy.kind);
  if (property.with) w.write("WITH ");
  w.fill("{} {}", masking ? "MASKING POLICY" : "PROJECTION POLICY", property.policy_name);
  if (property.using_columns) w.fill(" USING ({})", SeparatedList(*property.using_columns, ", "));
}

void put_tags(Writer& w, const TagsColumnOption& tags) {
  if (tags.with) w.write("WITH ");
  w.write("TAG (");
  // The separator goes before every tag but the first: two tags give TAG (a='x', b='y').
  for (std::size_t i = 0; i < tags.tags.size(); ++i) {
    if (i != 0) w.write(", ");
    w.fill("{}={}", tags.tags[i].key, QuotedText{tags.tags[i].value, '\''});
  }
  w.write(")");
}

}  // namespace

void ColumnDef::fmt(Writer& w) const {
  w.put(name);
  // A column may be declared without a type; the type and its blank are then both left out, so the
  // options follow the name directly.
  if (!holds_alternative<DataType::Unspecified>(data_type.kind)) w.fill(" {}", data_type);
  for (const ColumnOptionDef& option : options) w.fill(" {}", option);
}

void ColumnOptionDef::fmt(Writer& w) const {
  // The trailing blank belongs to the name, so an unnamed option starts directly with its own
  // keyword.
  if (name) w.fill("CONSTRAINT {} ", **name);
  w.put(option);
}

// The handlers have no generic fallback, so a new kind of option needs a handler of its own in
// this list.
void ColumnOption::fmt(Writer& w) const {
  qsql::visit(
      overloaded{
          [&](const Null&) { w.write("NULL"); },
          [&](const NotNull&) { w.write("NOT NULL"); },
          [&](const Default& d) { w.fill("DEFAULT {}", d.expr); },
          [&](const Storage& s) { w.fill("STORAGE {}", to_sql(s.storage)); },
          [&](const Materialized& m) { w.fill("MATERIALIZED {}", m.expr); },
          [&](const Ephemeral& e) {
            w.write("EPHEMERAL");
            if (e.expr) w.fill(" {}", *e.expr);
          },
          [&](const Alias& a) { w.fill("ALIAS {}", a.expr); },
          [&](const Box<PrimaryKeyConstraint>& key) {
            w.write("PRIMARY KEY");
            put_column_characteristics(w, key->characteristics);
          },
          [&](const Box<UniqueConstraint>& unique) {
            w.write("UNIQUE");
            // UNIQUE can be followed by a display word for the index; None means that none is
            // written, and the test also avoids a stray blank.
            if (unique->index_type_display != KeyOrIndexDisplay::None) {
              w.fill(" {}", to_sql(unique->index_type_display));
            }
            put_column_characteristics(w, unique->characteristics);
          },
          [&](const Box<ForeignKeyConstraint>& key) { put_references(w, *key); },
          [&](const CheckConstraint& check) { w.put(check); },
          [&](const DialectSpecific& d) { w.put(SeparatedList(d.tokens, " ")); },
          [&](const CharacterSet& c) { w.fill("CHARACTER SET {}", c.name); },
          [&](const Collation& c) { w.fill("COLLATE {}", c.name); },
          [&](const Comment& c) { w.fill("COMMENT {}", QuotedText{c.text, '\''}); },
          [&](const OnUpdate& u) { w.fill("ON UPDATE {}", u.expr); },
          [&](const Generated& g) { put_generated(w, g); },
          [&](const Options& o) { w.fill("OPTIONS({})", SeparatedList(o.options, ", ")); },
          [&](const Box<IdentityPropertyKind>& identity) { put_identity(w, *identity); },
          [&](const OnConflict& c) { w.fill("ON CONFLICT {}", keyword_name(c.keyword)); },
          [&](const ColumnPolicy& policy) { put_policy(w, policy); },
          [&](const TagsColumnOption& tags) { put_tags(w, tags); },
          [&](const Srid& s) { w.fill("SRID {}", s.expr); },
          [&](const Invisible&) { w.write("INVISIBLE"); },
      },
      kind);
}

}  // namespace qsql
