// Table constraints and the small index and constraint types they share with
// column options, CREATE INDEX and ALTER TABLE.

#include "ast/constraint.h"
#include "ast/order_by.h"
#include "util/overloaded.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

void put_name_prefix(Writer& w, const std::optional<Ident>& name) {
  if (name) w.fill("CONSTRAINT {} ", *name);
}

void put_spaced(Writer& w, const std::optional<Ident>& value) {
  if (value) w.fill(" {}", *value);
}

void put_characteristics(Writer& w, const std::optional<ConstraintCharacteristics>& c) {
  if (c) w.fill(" {}", *c);
}

// A blank and the word when there is one: KEY or INDEX after UNIQUE,
// FULLTEXT or SPATIAL.
void put_key_or_index(Writer& w, KeyOrIndexDisplay display) {
  if (display != KeyOrIndexDisplay::None) w.fill(" {}", to_sql(display));
}

// The method, columns, INCLUDE list, options and characteristics that UNIQUE
// and PRIMARY KEY write after their own words.
template <class Key>
void put_key_tail(Writer& w, const Key& key) {
  if (key.index_type) w.fill(" USING {}", *key.index_type);
  w.fill(" ({})", SeparatedList(key.columns, ", "));
  if (!key.include.empty()) w.fill(" INCLUDE ({})", SeparatedList(key.include, ", "));
  if (!key.index_options.empty()) w.fill(" {}", SeparatedList(key.index_options, " "));
  put_characteristics(w, key.characteristics);
}

void put_unique(Writer& w, const UniqueConstraint& unique) {
  put_name_prefix(w, unique.name);
  w.fill("UNIQUE{}", to_sql(unique.nulls_distinct));
  put_key_or_index(w, unique.index_type_display);
  put_spaced(w, unique.index_name);
  put_key_tail(w, unique);
}

void put_primary_key(Writer& w, const PrimaryKeyConstraint& key) {
  put_name_prefix(w, key.name);
  w.write("PRIMARY KEY");
  put_spaced(w, key.index_name);
  put_key_tail(w, key);
}

void put_foreign_key(Writer& w, const ForeignKeyConstraint& key) {
  put_name_prefix(w, key.name);
  w.write("FOREIGN KEY");
  put_spaced(w, key.index_name);
  w.fill(" ({}) REFERENCES {}", SeparatedList(key.columns, ", "), key.foreign_table);
  if (!key.referred_columns.empty()) w.fill("({})", SeparatedList(key.referred_columns, ", "));
  if (key.match_kind) w.fill(" {}", to_sql(*key.match_kind));
  if (key.on_delete) {
    w.fill(" ON DELETE {}", to_sql(*key.on_delete));
    if (!key.on_delete_columns.empty()) {
      w.fill(" ({})", SeparatedList(key.on_delete_columns, ", "));
    }
  }
  if (key.on_update) w.fill(" ON UPDATE {}", to_sql(*key.on_update));
  put_characteristics(w, key.characteristics);
}

void put_index(Writer& w, const IndexConstraint& index) {
  w.write(index.display_as_key ? "KEY" : "INDEX");
  put_spaced(w, index.name);
  if (index.index_type) w.fill(" USING {}", *index.index_type);
  w.fill(" ({})", SeparatedList(index.columns, ", "));
  // Blanks, not commas: a comma would end the element, and a COMMENT after it
  // reads as a table element of its own.
  if (!index.index_options.empty()) w.fill(" {}", SeparatedList(index.index_options, " "));
}

void put_fulltext_or_spatial(Writer& w, const FullTextOrSpatialConstraint& index) {
  w.write(index.fulltext ? "FULLTEXT" : "SPATIAL");
  put_key_or_index(w, index.index_type_display);
  put_spaced(w, index.opt_index_name);
  w.fill(" ({})", SeparatedList(index.columns, ", "));
}

void put_using_index(Writer& w, std::string_view words, const ConstraintUsingIndex& constraint) {
  put_name_prefix(w, constraint.name);
  w.fill("{} USING INDEX {}", words, constraint.index_name);
  put_characteristics(w, constraint.characteristics);
}

}  // namespace

void CheckConstraint::fmt(Writer& w) const {
  put_name_prefix(w, name);
  w.fill("CHECK ({})", expr);
  if (enforced) w.write(*enforced ? " ENFORCED" : " NOT ENFORCED");
}

void TableConstraint::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const UniqueConstraint& c) { put_unique(w, c); },
                 [&](const PrimaryKeyConstraint& c) { put_primary_key(w, c); },
                 [&](const ForeignKeyConstraint& c) { put_foreign_key(w, c); },
                 [&](const CheckConstraint& c) { w.put(c); },
                 [&](const IndexConstraint& c) { put_index(w, c); },
                 [&](const FullTextOrSpatialConstraint& c) { put_fulltext_or_spatial(w, c); },
                 [&](const PrimaryKeyUsingIndex& c) {
                   put_using_index(w, "PRIMARY KEY", c.constraint);
                 },
                 [&](const UniqueUsingIndex& c) { put_using_index(w, "UNIQUE", c.constraint); },
             },
             kind);
}

void ConstraintCharacteristics::fmt(Writer& w) const {
  std::string_view separator;
  auto part = [&](std::string_view text) {
    w.fill("{}{}", separator, text);
    separator = " ";
  };
  if (deferrable) part(*deferrable ? "DEFERRABLE" : "NOT DEFERRABLE");
  if (initially) {
    part(*initially == DeferrableInitial::Immediate ? "INITIALLY IMMEDIATE"
                                                    : "INITIALLY DEFERRED");
  }
  if (enforced) part(*enforced ? "ENFORCED" : "NOT ENFORCED");
}

void IndexType::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const BTree&) { w.write("BTREE"); },
                 [&](const Hash&) { w.write("HASH"); },
                 [&](const GIN&) { w.write("GIN"); },
                 [&](const GiST&) { w.write("GIST"); },
                 [&](const SPGiST&) { w.write("SPGIST"); },
                 [&](const BRIN&) { w.write("BRIN"); },
                 [&](const Bloom&) { w.write("BLOOM"); },
                 [&](const Custom& custom) { w.put(custom.name); },
             },
             kind);
}

// A stored comment goes through the quote-doubling escape, so that a quote
// inside it can never end the literal early.
void IndexOption::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const Using& u) { w.fill("USING {}", u.index_type); },
                 [&](const Comment& c) { w.fill("COMMENT {}", QuotedText{c.text, '\''}); },
             },
             kind);
}

// The operator class sits between the key and its ordering, where the parser
// reads it; after the ordering it would be read as nothing or as another key.
void IndexColumn::fmt(Writer& w) const {
  w.put(column.expr);
  if (operator_class) w.fill(" {}", *operator_class);
  w.put(column.options);
  if (column.with_fill) w.put(' ', **column.with_fill);
}

}  // namespace qsql
