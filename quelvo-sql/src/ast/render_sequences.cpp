// CREATE SEQUENCE and the sequence options that ALTER SEQUENCE and identity
// columns share.
#include "ast/sequence_options.h"
#include "ast/statement.h"
#include "util/writer.h"

namespace qsql {

// Each option brings its own leading blank.
void SequenceOptions::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const IncrementBy& o) const {
      w.fill(" INCREMENT{} {}", o.by ? " BY" : "", o.value);
    }
    void operator()(const MinValue& o) const {
      if (o.value) {
        w.fill(" MINVALUE {}", *o.value);
      } else {
        w.write(" NO MINVALUE");
      }
    }
    void operator()(const MaxValue& o) const {
      if (o.value) {
        w.fill(" MAXVALUE {}", *o.value);
      } else {
        w.write(" NO MAXVALUE");
      }
    }
    void operator()(const StartWith& o) const {
      w.fill(" START{} {}", o.with ? " WITH" : "", o.value);
    }
    void operator()(const Cache& o) const { w.fill(" CACHE {}", o.value); }
    void operator()(const Cycle& o) const { w.fill(" {}CYCLE", o.no ? "NO " : ""); }
    void operator()(const Restart& o) const {
      if (o.value) {
        w.fill(" RESTART{} {}", o.with ? " WITH" : "", *o.value);
      } else {
        w.write(" RESTART");
      }
    }
  };
  std::visit(Render{w}, kind);
}

void Statement::CreateSequence::fmt(Writer& w) const {
  w.fill("CREATE {}SEQUENCE {}{}", temporary ? "TEMPORARY " : "",
         if_not_exists ? "IF NOT EXISTS " : "", name);
  if (data_type) w.fill(" AS {}", *data_type);
  for (const SequenceOptions& option : sequence_options) w.put_plain(option);
  if (owned_by) w.fill(" OWNED BY {}", *owned_by);
}

}  // namespace qsql
