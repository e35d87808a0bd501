// SET in its forms, with its assignments and session parameters.
#include <string_view>

#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql {
namespace {

// A scope word with its trailing blank, or nothing.
std::string_view scope_text(const std::optional<ContextModifier>& scope) {
  return scope ? to_sql(*scope) : std::string_view();
}

std::string_view on_off(SessionParamValue value) { return to_sql(value); }

// HIVEVAR:x is read as HIVEVAR, ":" and the name, and written so, with nothing
// between them: here a ":" opens no parameter, so the blank that the writer
// puts after a lone ":" before a name is not wanted.
void put_hivevar(Writer& w, const ObjectName& variable) {
  Writer name(RenderMode::Plain, w.string_backslashes());
  name.put(variable);
  if (name.failed()) return w.fail(name.failure());
  w.write("HIVEVAR:");
  w.write(name.output());
}

struct SetFormWriter {
  Writer& w;

  void operator()(const Set::SingleAssignment& s) const {
    w.fill("SET {}", scope_text(s.scope));
    if (s.hivevar) {
      put_hivevar(w, s.variable);
    } else {
      w.put(s.variable);
    }
    w.fill(" = {}", SeparatedList(s.values, ", "));
  }
  void operator()(const Set::ParenthesizedAssignments& s) const {
    w.fill("SET ({}) = ({})", SeparatedList(s.variables, ", "), SeparatedList(s.values, ", "));
  }
  void operator()(const Set::MultipleAssignments& s) const {
    w.fill("SET {}", SeparatedList(s.assignments, ", "));
  }
  // The scope as read: LOCAL or GLOBAL written as SESSION read back as
  // another statement.
  void operator()(const SetSessionAuthorizationParam& s) const {
    w.fill("SET {}AUTHORIZATION {}", to_sql(s.scope), s);
  }
  void operator()(const SetSessionParamKind& s) const { w.fill("SET {}", s); }
  void operator()(const Set::SetRole& s) const {
    w.fill("SET {}ROLE ", scope_text(s.context_modifier));
    if (s.role_name) {
      w.put_plain(*s.role_name);
    } else {
      w.write("NONE");
    }
  }
  void operator()(const Set::SetConstraints& s) const {
    w.write("SET CONSTRAINTS ");
    if (s.constraints) {
      w.put_plain(SeparatedList(*s.constraints, ", "));
    } else {
      w.write("ALL");
    }
    w.write(s.deferred ? " DEFERRED" : " IMMEDIATE");
  }
  void operator()(const Set::SetTimeZone& s) const {
    w.fill("SET {}TIME ZONE {}", s.local ? "LOCAL " : "", s.value);
  }
  void operator()(const Set::SetNames& s) const {
    w.fill("SET NAMES {}", s.charset_name);
    if (s.collation_name) w.fill(" COLLATE {}", *s.collation_name);
  }
  void operator()(const Set::SetNamesDefault&) const { w.write("SET NAMES DEFAULT"); }
  void operator()(const Set::SetTransaction& s) const {
    w.write(s.session ? "SET SESSION CHARACTERISTICS AS TRANSACTION" : "SET TRANSACTION");
    if (!s.modes.empty()) w.fill(" {}", SeparatedList(s.modes, ", "));
    if (s.snapshot) w.fill(" SNAPSHOT {}", *s.snapshot);
  }
};

struct SessionParamWriter {
  Writer& w;

  void operator()(const SetSessionParamGeneric& p) const {
    w.fill("{} {}", SeparatedList(p.names, ", "), p.value);
  }
  void operator()(const SetSessionParamIdentityInsert& p) const {
    w.fill("IDENTITY_INSERT {} {}", p.obj, on_off(p.value));
  }
  void operator()(const SetSessionParamOffsets& p) const {
    w.fill("OFFSETS {} {}", SeparatedList(p.keywords, ", "), on_off(p.value));
  }
  void operator()(const SetSessionParamStatistics& p) const {
    w.fill("STATISTICS {} {}", to_sql(p.topic), on_off(p.value));
  }
};

}  // namespace

void Set::fmt(Writer& w) const { qsql::visit(SetFormWriter{w}, kind); }

void SetAssignment::fmt(Writer& w) const { w.fill("{}{} = {}", scope_text(scope), name, value); }

// The scope that SET wrote is not part of this text.
void SetSessionAuthorizationParam::fmt(Writer& w) const {
  if (const auto* user = get_if<Ident>(&kind.kind)) {
    w.put(*user);
  } else {
    w.write("DEFAULT");
  }
}

void SetSessionParamKind::fmt(Writer& w) const { qsql::visit(SessionParamWriter{w}, kind); }

}  // namespace qsql
