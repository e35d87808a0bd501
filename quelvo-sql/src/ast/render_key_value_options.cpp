// name=value option lists.
#include "ast/key_value_options.h"
#include "util/writer.h"

namespace qsql {

// Writes each option as name=value, with a list of values or a nested option set in parentheses; a
// nested set goes back through KeyValueOptions, which joins its members with its own delimiter, a
// blank or a comma.
void KeyValueOption::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    const std::string& name;
    void operator()(const KeyValueOptionKind::Single& single) const {
      w.fill("{}={}", name, single.value);
    }
    void operator()(const KeyValueOptionKind::Multi& multi) const {
      w.fill("{}=({})", name, SeparatedList(multi.values, ", "));
    }
    void operator()(const Box<KeyValueOptions>& nested) const { w.fill("{}=({})", name, nested); }
  };
  qsql::visit(Render{w, option_name}, option_value.kind);
}

void KeyValueOptions::fmt(Writer& w) const {
  w.put(SeparatedList(options, delimiter == KeyValueOptionsDelimiter::Space ? " " : ", "));
}

}  // namespace qsql
