// CREATE TABLE, in the one clause order the rendering always follows. Pretty
// mode lays out only the column block. Texts stored from quoted literals go
// through the quote-doubling escape, so that a quote inside them can never
// end the literal early in the fixed SQL.

#include "ast/create_table.h"
#include "ast/data_type.h"
#include "ast/query.h"
#include "ast/table_ref.h"
#include "util/overloaded.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Renders CREATE TABLE and the small records that belong to it. CreateTable::fmt calls one helper
// per group of clauses, and the sequence of those calls together with the statements inside each
// helper fixes the clause order. Common clauses are fields of the table itself, while less usual
// ones sit in an optional record that the helpers read through rare_of. Clauses bring their own
// leading blank, so absent ones leave no trace. ClusteredBy, PartitionBoundValue, ForValues and
// WithData render themselves; the first and the last two are written without a leading blank,
// which the caller supplies.
void put_like(Writer& w, const CreateTableLike& like) {
  w.fill("LIKE {}", like.name);
  if (like.defaults) w.fill(" {}", to_sql(*like.defaults));
}

// The parenthesized and the plain form hold the same record, so callers take it from here and
// decide only about the parentheses.
const CreateTableLike& like_of(const CreateTableLikeKind& kind) {
  return qsql::visit([](const auto& k) -> const CreateTableLike& { return k.like; }, kind.kind);
}

// What a table without rare clauses holds of them.
const RareTableClauses& rare_of(const CreateTable& t) {
  // One constant empty record stands in for every table without rare clauses. Being static, it
  // outlives the call, so the returned reference stays valid, and callers can test a clause
  // without first testing t.rare.
  static const RareTableClauses none;
  return t.rare ? **t.rare : none;
}

// False for an absent LIKE too, so a caller must still test the optional before using the plain
// form.
bool parenthesized(const std::optional<CreateTableLikeKind>& like) {
  return like && holds_alternative<CreateTableLikeKind::Parenthesized>(like->kind);
}

// The multiset and global flags have three states: unset writes nothing, while true and false each
// write a word of their own. Every word ends in a blank, so they chain up to TABLE without further
// separators.
void put_head(Writer& w, const CreateTable& t) {
  w.write("CREATE ");
  if (t.or_replace) w.write("OR REPLACE ");
  if (t.external) w.write("EXTERNAL ");
  // SET or MULTISET, LOCAL or GLOBAL, TRANSIENT, TEMPORARY: the order CREATE
  // reads them in.
  if (t.multiset) w.write(*t.multiset ? "MULTISET " : "SET ");
  if (t.global) w.write(*t.global ? "GLOBAL " : "LOCAL ");
  if (t.transient) w.write("TRANSIENT ");
  if (t.temporary) w.write("TEMPORARY ");
  if (t.volatile_) w.write("VOLATILE ");
  if (t.dynamic) w.write("DYNAMIC ");
  if (t.iceberg) w.write("ICEBERG ");
  if (t.snapshot) w.write("SNAPSHOT ");
  w.fill("TABLE {}{}", t.if_not_exists ? "IF NOT EXISTS " : "", t.name);
  // The fallback is attached to the table name with a comma, as in t, NO FALLBACK, so it has to
  // come before any other clause.
  if (t.fallback) w.fill(", {}", *t.fallback ? "FALLBACK" : "NO FALLBACK");
  if (t.partition_of) w.fill(" PARTITION OF {}", *t.partition_of);
  if (rare_of(t).on_cluster) w.fill(" ON CLUSTER {}", *rare_of(t).on_cluster);
}

// LIKE and CLONE come before the column block, where the parser reads them:
// after it, a LIKE would end the statement or its columns would go to the source.
void put_like_and_clone(Writer& w, const CreateTable& t) {
  // A parenthesized source s gives CREATE TABLE t (LIKE s), a plain one CREATE TABLE t LIKE s.
  // Defaults, when present, are written by put_like and so land inside the parentheses.
  if (parenthesized(t.like)) {
    w.write(" (");
    put_like(w, like_of(*t.like));
    w.write(")");
  } else if (t.like) {
    w.write(" ");
    put_like(w, like_of(*t.like));
  }
  if (t.clone) w.fill(" CLONE {}", *t.clone);
}

void put_column_block(Writer& w, const CreateTable& t) {
  // Columns and constraints share one pair of parentheses, so either list alone is enough to open
  // the block.
  if (!t.columns.empty() || !t.constraints.empty()) {
    w.put(" (", NewlineIfPretty{});
    if (!t.columns.empty()) w.put(Indented(CommaList(t.columns)));
    // Only the seam between two filled lists needs this comma, since each list separates its own
    // items. One column and one constraint give (a INT, CHECK (...)) when not pretty.
    if (!t.columns.empty() && !t.constraints.empty()) w.put(',', NewlineOrSpace{});
    if (!t.constraints.empty()) w.put(Indented(CommaList(t.constraints)));
    w.put(NewlineIfPretty{}, ')');
  } else if (!t.query && !t.like && !t.partition_of && !t.clone) {
    // Empty parentheses are written only when nothing else says where the columns come from. A
    // table with a query, LIKE, PARTITION OF or CLONE gets no block at all.
    w.write(" ()");
  }
}

void put_hive_distribution(Writer& w, const HiveDistributionStyle& distribution) {
  qsql::visit(overloaded{
                 [&](const HiveDistributionStyle::PARTITIONED& p) {
                   w.fill(" PARTITIONED BY ({})", SeparatedList(p.columns, ", "));
                 },
                 [&](const HiveDistributionStyle::SKEWED& s) {
                   w.fill(" SKEWED BY ({})) ON ({})", SeparatedList(s.columns, ", "),
                          SeparatedList(s.on, ", "));
                   if (s.stored_as_directories) w.write(" STORED AS DIRECTORIES");
                 },
                 [&](const HiveDistributionStyle::NONE&) {},
             },
             distribution.kind);
}

// Writes the storage fields kept for external tables; put_hive_formats calls it from both of its
// branches, and only when the table is external.
void put_external_storage(Writer& w, const CreateTable& t) {
  if (t.file_format) w.fill(" STORED AS {}", to_sql(*t.file_format));
  if (rare_of(t).location) w.fill(" LOCATION {}", single_quoted(*rare_of(t).location));
}

void put_row_format(Writer& w, const HiveRowFormat& row_format) {
  qsql::visit(overloaded{
                 [&](const HiveRowFormat::SERDE& s) {
                   w.fill(" ROW FORMAT SERDE {}", single_quoted(s.class_));
                 },
                 [&](const HiveRowFormat::DELIMITED& d) {
                   w.write(" ROW FORMAT DELIMITED");
                   for (const HiveRowDelimiter& delimiter : d.delimiters) {
                     // Each delimiter is a pair of its keyword text and its character, repeated in
                     // stored order. No quotes are added here, unlike for the SERDE class above.
                     w.fill(" {} {}", to_sql(delimiter.delimiter), delimiter.char_);
                   }
                 },
             },
             row_format.kind);
}

void put_hive_formats(Writer& w, const CreateTable& t) {
  // Without Hive formats there is only the external storage to write, and the return keeps the
  // dereference below from reaching an empty optional.
  if (!rare_of(t).hive_formats) {
    if (t.external) put_external_storage(w, t);
    return;
  }
  const HiveFormat& formats = **rare_of(t).hive_formats;
  if (formats.row_format) put_row_format(w, *formats.row_format);
  if (formats.storage) {
    qsql::visit(overloaded{
                   [&](const HiveIOFormat::IOF& iof) {
                     w.fill(" STORED AS INPUTFORMAT {} OUTPUTFORMAT {}", iof.input_format,
                            iof.output_format);
                   },
                   [&](const HiveIOFormat::FileFormat& f) {
                     // An external table gets its STORED AS from put_external_storage at the end
                     // of this function; writing it here as well could repeat the clause.
                     if (!t.external) w.fill(" STORED AS {}", to_sql(f.format));
                   },
                   [&](const HiveIOFormat::Using& u) { w.fill(" USING {}", u.format); },
               },
               formats.storage->kind);
  }
  if (formats.serde_properties) {
    w.fill(" WITH SERDEPROPERTIES ({})", SeparatedList(*formats.serde_properties, ", "));
  }
  // The location comes from one place only: the table's rare clauses when it is external, the Hive
  // formats otherwise. This keeps LOCATION from being written twice.
  if (t.external) {
    put_external_storage(w, t);
  } else if (formats.location) {
    w.fill(" LOCATION {}", single_quoted(*formats.location));
  }
}

void put_storage(Writer& w, const CreateTable& t) {
  // The partition bounds follow the column block, although the PARTITION OF they belong to was
  // already written by put_head.
  if (t.for_values) w.fill(" {}", *t.for_values);
  if (rare_of(t).comment) {
    // Each kind of comment holds its text under the same name, so one generic visitor reads them
    // all, and they are all written in the same COMMENT form.
    const std::string& text =
        qsql::visit([](const auto& c) -> const std::string& { return c.comment; }, rare_of(t).comment->kind);
    w.fill(" COMMENT {}", single_quoted(text));
  }
  if (t.without_rowid) w.write(" WITHOUT ROWID");
  if (rare_of(t).version) w.fill(" {}", **rare_of(t).version);
  put_hive_distribution(w, rare_of(t).hive_distribution);
  if (rare_of(t).clustered_by) w.fill(" {}", **rare_of(t).clustered_by);
  put_hive_formats(w, t);
}

// Keeps the way the list was wrapped: CLUSTER BY a, b or CLUSTER BY (a, b).
void put_wrapped(Writer& w, const WrappedCollection& collection) {
  qsql::visit(overloaded{
                 [&](const WrappedCollection::NoWrapping& c) {
                   w.put(SeparatedList(c.exprs, ", "));
                 },
                 [&](const WrappedCollection::Parentheses& c) {
                   w.fill("({})", SeparatedList(c.exprs, ", "));
                 },
             },
             collection.kind);
}

// A single expression stays bare, while a list takes parentheses even with one item: a and (a) are
// distinct forms and each is written back as it is stored.
void put_one_or_many(Writer& w, const OneOrManyWithParens& order) {
  qsql::visit(overloaded{
                 [&](const OneOrManyWithParens::One& one) { w.put(one.expr); },
                 [&](const OneOrManyWithParens::Many& many) {
                   w.fill("({})", SeparatedList(many.exprs, ", "));
                 },
             },
             order.kind);
}

// Writes the parentheses even around an empty list; the caller tests only that the optional list
// is present.
void put_tags(Writer& w, const std::vector<Tag>& tags) {
  w.write(" WITH TAG (");
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (i != 0) w.write(", ");
    w.fill("{}={}", tags[i].key, single_quoted(tags[i].value));
  }
  w.write(")");
}

bool is_options_kind(const CreateTableOptions& options) {
  return holds_alternative<CreateTableOptions::Options>(options.kind);
}

bool is_plain_kind(const CreateTableOptions& options) {
  return holds_alternative<CreateTableOptions::Plain>(options.kind);
}

// In the order CREATE TABLE reads them: INHERITS, WITH or TBLPROPERTIES,
// PARTITION BY, the options written bare, then ORDER BY.
void put_options_and_partitioning(Writer& w, const CreateTable& t) {
  // The kind of table options decides their place: plain ones go after PARTITION BY, the Options
  // kind at the very end, and any other kind except None before PARTITION BY. The tests exclude
  // one another, so the options are written at most once.
  const bool has_options = !holds_alternative<CreateTableOptions::None>(t.table_options.kind);
  const bool options_in_words = has_options && !is_options_kind(t.table_options);
  if (t.inherits) w.fill(" INHERITS ({})", SeparatedList(*t.inherits, ", "));
  if (options_in_words && !is_plain_kind(t.table_options)) w.fill(" {}", t.table_options);
  if (t.partition_by) w.fill(" PARTITION BY {}", *t.partition_by);
  if (options_in_words && is_plain_kind(t.table_options)) w.fill(" {}", t.table_options);
  // The table-level key of the rare clauses, written as an expression; a key given as a constraint
  // is part of the column block instead.
  if (rare_of(t).primary_key) w.fill(" PRIMARY KEY {}", *rare_of(t).primary_key);
  if (rare_of(t).order_by) {
    w.write(" ORDER BY ");
    put_one_or_many(w, **rare_of(t).order_by);
  }
  if (rare_of(t).cluster_by) {
    w.write(" CLUSTER BY ");
    put_wrapped(w, *rare_of(t).cluster_by);
  }
  if (rare_of(t).with_connection) w.fill(" WITH CONNECTION {}", *rare_of(t).with_connection);
  if (is_options_kind(t.table_options)) w.fill(" {}", t.table_options);
}

// Writes mostly NAME=value settings. Free texts are quoted, as in TARGET_LAG='...', while the
// warehouse, the numbers and the keyword values are written bare.
void put_warehouse_options(Writer& w, const CreateTable& t) {
  if (rare_of(t).external_volume) w.fill(" EXTERNAL_VOLUME={}", single_quoted(*rare_of(t).external_volume));
  if (rare_of(t).catalog) w.fill(" CATALOG={}", single_quoted(*rare_of(t).catalog));
  // The base location is written for Iceberg tables only; on any other table a stored value is
  // ignored.
  if (t.iceberg && rare_of(t).base_location) w.fill(" BASE_LOCATION={}", single_quoted(*rare_of(t).base_location));
  if (rare_of(t).catalog_sync) w.fill(" CATALOG_SYNC={}", single_quoted(*rare_of(t).catalog_sync));
  if (t.storage_serialization_policy) {
    w.fill(" STORAGE_SERIALIZATION_POLICY={}", to_sql(*t.storage_serialization_policy));
  }
  if (t.copy_grants) w.write(" COPY GRANTS");
  if (t.enable_schema_evolution) {
    // An explicit FALSE is kept, because only an unset flag leaves the setting out. Change
    // tracking below works the same way.
    w.fill(" ENABLE_SCHEMA_EVOLUTION={}", *t.enable_schema_evolution ? "TRUE" : "FALSE");
  }
  if (t.change_tracking) w.fill(" CHANGE_TRACKING={}", *t.change_tracking ? "TRUE" : "FALSE");
  if (rare_of(t).data_retention_time_in_days) {
    w.fill(" DATA_RETENTION_TIME_IN_DAYS={}", *rare_of(t).data_retention_time_in_days);
  }
  if (rare_of(t).max_data_extension_time_in_days) {
    w.fill(" MAX_DATA_EXTENSION_TIME_IN_DAYS={}", *rare_of(t).max_data_extension_time_in_days);
  }
  if (rare_of(t).default_ddl_collation) {
    w.fill(" DEFAULT_DDL_COLLATION={}", single_quoted(*rare_of(t).default_ddl_collation));
  }
  if (rare_of(t).with_aggregation_policy) w.fill(" WITH AGGREGATION POLICY {}", *rare_of(t).with_aggregation_policy);
  if (rare_of(t).with_row_access_policy) {
    // The policy is boxed inside an optional, hence the dereference before the arrow. A policy p
    // on columns a and b gives WITH ROW ACCESS POLICY p ON (a, b).
    w.fill(" WITH ROW ACCESS POLICY {} ON ({})", (*rare_of(t).with_row_access_policy)->policy,
           SeparatedList((*rare_of(t).with_row_access_policy)->on, ", "));
  }
  if (rare_of(t).with_storage_lifecycle_policy) {
    w.fill(" WITH STORAGE LIFECYCLE POLICY {} ON ({})", (*rare_of(t).with_storage_lifecycle_policy)->policy,
           SeparatedList((*rare_of(t).with_storage_lifecycle_policy)->on, ", "));
  }
  if (rare_of(t).with_tags) put_tags(w, *rare_of(t).with_tags);
  if (rare_of(t).target_lag) w.fill(" TARGET_LAG={}", single_quoted(*rare_of(t).target_lag));
  if (rare_of(t).warehouse) w.fill(" WAREHOUSE={}", *rare_of(t).warehouse);
  if (t.refresh_mode) w.fill(" REFRESH_MODE={}", to_sql(*t.refresh_mode));
  if (t.initialize) w.fill(" INITIALIZE={}", to_sql(*t.initialize));
  if (t.require_user) w.write(" REQUIRE USER");
}

void put_tail(Writer& w, const CreateTable& t) {
  if (t.on_commit) w.fill(" {}", to_sql(*t.on_commit));
  if (t.strict) w.write(" STRICT");
  // Unset differs from false: false writes BACKUP NO, unset writes nothing.
  if (t.backup) w.fill(" BACKUP {}", *t.backup ? "YES" : "NO");
  if (t.diststyle) w.fill(" DISTSTYLE {}", to_sql(*t.diststyle));
  if (rare_of(t).distkey) w.fill(" DISTKEY({})", **rare_of(t).distkey);
  if (rare_of(t).sortkey) w.fill(" SORTKEY({})", SeparatedList(*rare_of(t).sortkey, ", "));
  // The query comes after all the table's own clauses; only the WITH DATA part may follow it.
  if (t.query) w.fill(" AS {}", *t.query);
  if (t.with_data) w.fill(" {}", *t.with_data);
}

}  // namespace

void CreateTable::fmt(Writer& w) const {
  // The order of these calls is the clause order of the statement. LIKE and CLONE must stay ahead
  // of the column block, and the tail must stay last because it holds the query.
  put_head(w, *this);
  put_like_and_clone(w, *this);
  put_column_block(w, *this);
  put_storage(w, *this);
  put_options_and_partitioning(w, *this);
  put_warehouse_options(w, *this);
  put_tail(w, *this);
}

// Columns a and b sorted by c into 4 buckets give CLUSTERED BY (a, b) SORTED BY (c) INTO 4
// BUCKETS. The bucket count is not optional.
void ClusteredBy::fmt(Writer& w) const {
  w.fill("CLUSTERED BY ({})", SeparatedList(columns, ", "));
  if (sorted_by) w.fill(" SORTED BY ({})", SeparatedList(*sorted_by, ", "));
  w.fill(" INTO {} BUCKETS", num_buckets);
}

// The two open ends are bare keywords; any other bound is an expression that renders itself.
void PartitionBoundValue::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const MinValue&) { w.write("MINVALUE"); },
                 [&](const Expr& e) { w.put(e.expr); },
                 [&](const MaxValue&) { w.write("MAXVALUE"); },
             },
             kind);
}

// A range from MINVALUE to 10 gives FOR VALUES FROM (MINVALUE) TO (10), and a hash part gives, for
// example, MODULUS 4, REMAINDER 1. The default partition is the exception that drops the FOR
// VALUES words.
void ForValues::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const In& in) { w.fill("FOR VALUES IN ({})", SeparatedList(in.values, ", ")); },
                 [&](const From& range) {
                   w.fill("FOR VALUES FROM ({}) TO ({})", SeparatedList(range.from, ", "),
                          SeparatedList(range.to, ", "));
                 },
                 [&](const With& hash) {
                   w.fill("FOR VALUES WITH (MODULUS {}, REMAINDER {})", hash.modulus,
                          hash.remainder);
                 },
                 [&](const Default&) { w.write("DEFAULT"); },
             },
             kind);
}

// Statistics have three states: with data set, false gives WITH DATA AND NO STATISTICS, true WITH
// DATA AND STATISTICS, and unset stops after DATA.
void WithData::fmt(Writer& w) const {
  w.fill("WITH {}DATA", data ? "" : "NO ");
  if (statistics) w.fill(" AND {}STATISTICS", *statistics ? "" : "NO ");
}

}  // namespace qsql
