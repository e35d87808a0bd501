// The options written after a table definition (SqlOption) and the ways
// CREATE TABLE and CREATE VIEW write their option lists.

#include "ast/table_options.h"
#include "util/overloaded.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

void put_clustered(Writer& w, const TableOptionsClustered& clustered) {
  qsql::visit(overloaded{
                 [&](const TableOptionsClustered::ColumnstoreIndex&) {
                   w.write("CLUSTERED COLUMNSTORE INDEX");
                 },
                 [&](const TableOptionsClustered::ColumnstoreIndexOrder& order) {
                   w.fill("CLUSTERED COLUMNSTORE INDEX ORDER ({})",
                          SeparatedList(order.columns, ", "));
                 },
                 [&](const TableOptionsClustered::Index& index) {
                   w.write("CLUSTERED INDEX (");
                   for (std::size_t i = 0; i < index.columns.size(); ++i) {
                     if (i != 0) w.write(", ");
                     w.put(index.columns[i].name);
                     if (index.columns[i].asc) w.write(*index.columns[i].asc ? " ASC" : " DESC");
                   }
                   w.write(")");
                 },
             },
             clustered.kind);
}

void put_partition(Writer& w, const SqlOption::Partition& partition) {
  w.fill("PARTITION ({} RANGE", partition.column_name);
  if (partition.range_direction) w.fill(" {}", to_sql(*partition.range_direction));
  w.fill(" FOR VALUES ({}))", SeparatedList(partition.for_values, ", "));
}

// A stored comment goes through the quote-doubling escape, so that a quote
// inside it can never end the literal early.
void put_comment(Writer& w, const CommentDef& comment) {
  qsql::visit(overloaded{
                 [&](const CommentDef::WithEq& c) {
                   w.fill("COMMENT = {}", QuotedText{c.comment, '\''});
                 },
                 [&](const CommentDef::WithoutEq& c) {
                   w.fill("COMMENT {}", QuotedText{c.comment, '\''});
                 },
             },
             comment.kind);
}

// A list without a name (UNION) is read only in parentheses, so an empty one
// still writes them; after a name (ENGINE) an empty list reads back as none.
void put_named_list(Writer& w, const SqlOption::NamedParenthesizedList& list) {
  w.fill("{} = ", list.key);
  if (list.name) w.put(*list.name);
  if (!list.name || !list.values.empty()) w.fill("({})", SeparatedList(list.values, ", "));
}

}  // namespace

void SqlOption::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const TableOptionsClustered& c) { put_clustered(w, c); },
                 [&](const Ident& ident) { w.put(ident); },
                 [&](const KeyValue& kv) { w.fill("{} = {}", kv.key, kv.value); },
                 [&](const Partition& p) { put_partition(w, p); },
                 [&](const CommentDef& c) { put_comment(w, c); },
                 [&](const TablespaceOption& t) {
                   w.fill("TABLESPACE {}", t.name);
                   if (t.storage) w.fill(" STORAGE {}", to_sql(*t.storage));
                 },
                 [&](const NamedParenthesizedList& list) { put_named_list(w, list); },
             },
             kind);
}

void CreateTableOptions::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const None&) {},
                 [&](const With& o) { w.fill("WITH ({})", SeparatedList(o.options, ", ")); },
                 [&](const Options& o) { w.fill("OPTIONS({})", SeparatedList(o.options, ", ")); },
                 [&](const Plain& o) { w.put(SeparatedList(o.options, " ")); },
                 [&](const TableProperties& o) {
                   w.fill("TBLPROPERTIES ({})", SeparatedList(o.options, ", "));
                 },
             },
             kind);
}

}  // namespace qsql
