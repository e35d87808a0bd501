// The session statements that write their own text: ALTER SESSION, DISCARD,
// KILL, LISTEN / UNLISTEN / NOTIFY, LOCK TABLES / UNLOCK TABLES, PRAGMA,
// FLUSH, INSTALL and LOAD.
#include "ast/ast_statements.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

void AlterSession::fmt(Writer& w) const {
  w.write(set ? "ALTER SESSION SET" : "ALTER SESSION UNSET");
  if (session_params.options.empty()) return;
  if (set) {
    w.fill(" {}", session_params);
    return;
  }
  // UNSET names the options only.
  for (std::size_t i = 0; i < session_params.options.size(); ++i) {
    w.write(i == 0 ? " " : ", ");
    w.write(session_params.options[i].option_name);
  }
}

void Discard::fmt(Writer& w) const { w.fill("DISCARD {}", to_sql(object_type)); }

void Kill::fmt(Writer& w) const {
  w.write("KILL ");
  if (modifier) w.fill("{} ", to_sql(*modifier));
  w.put(id);
}

void LISTEN::fmt(Writer& w) const { w.fill("LISTEN {}", channel); }

void UNLISTEN::fmt(Writer& w) const { w.fill("UNLISTEN {}", channel); }

// The payload goes through the quote-doubling escape, so that no payload can
// end its literal early in the fixed SQL.
void NOTIFY::fmt(Writer& w) const {
  w.fill("NOTIFY {}", channel);
  if (payload) w.fill(", {}", QuotedText{*payload, '\''});
}

void LockTableType::fmt(Writer& w) const {
  if (const auto* read = get_if<Read>(&kind)) {
    w.write(read->local ? "READ LOCAL" : "READ");
  } else {
    w.write(get<Write>(kind).low_priority ? "LOW_PRIORITY WRITE" : "WRITE");
  }
}

void LockTable::fmt(Writer& w) const {
  w.fill("{} ", table);
  if (alias) w.fill("AS {} ", *alias);
  w.fill("{}", lock_type);
}

void LockTables::fmt(Writer& w) const {
  w.fill("LOCK TABLES {}", SeparatedList(tables, ", "));
}

void UnlockTables::fmt(Writer& w) const { w.write("UNLOCK TABLES"); }

void Pragma::fmt(Writer& w) const {
  w.fill("PRAGMA {}", name);
  if (!value) return;
  if (is_eq) {
    w.fill(" = {}", *value);
  } else {
    w.fill("({})", *value);
  }
}

void Flush::fmt(Writer& w) const {
  w.write("FLUSH");
  if (location) w.fill(" {}", to_sql(*location));
  w.fill(" {}", to_sql(object_type));
  if (channel) w.fill(" FOR CHANNEL {}", *channel);
  if (!tables.empty()) w.fill(" {}", SeparatedList(tables, ", "));
  if (read_lock) w.write(" WITH READ LOCK");
  if (export_) w.write(" FOR EXPORT");
}

void Install::fmt(Writer& w) const { w.fill("INSTALL {}", extension_name); }

void Load::fmt(Writer& w) const { w.fill("LOAD {}", extension_name); }

}  // namespace qsql
