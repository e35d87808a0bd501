// CREATE SEQUENCE and the sequence options that identity columns and ALTER
// SEQUENCE share; every option writes its own leading blank.

#include "ast/ast_statements.h"
#include "ast/data_type.h"
#include "ast/sequence_options.h"
#include "util/overloaded.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

// Turns a CREATE SEQUENCE statement and its options back into SQL text. CreateSequence::fmt writes
// the head and then the options in their stored order, each rendered by SequenceOptions::fmt,
// which picks the spelling from the alternative held in kind. Flags such as by, with and no keep
// the optional words, so INCREMENT 2 and INCREMENT BY 2 stay distinct.
void SequenceOptions::fmt(Writer& w) const {
  qsql::visit(overloaded{
                 [&](const IncrementBy& o) { w.fill(" INCREMENT{} {}", o.by ? " BY" : "", o.value); },
                 [&](const MinValue& o) {
                   // An empty value is still an option that was given: it writes NO MINVALUE,
                   // whereas an absent option writes nothing.
                   if (o.value) {
                     w.fill(" MINVALUE {}", *o.value);
                   } else {
                     w.write(" NO MINVALUE");
                   }
                 },
                 [&](const MaxValue& o) {
                   if (o.value) {
                     w.fill(" MAXVALUE {}", *o.value);
                   } else {
                     w.write(" NO MAXVALUE");
                   }
                 },
                 [&](const StartWith& o) { w.fill(" START{} {}", o.with ? " WITH" : "", o.value); },
                 [&](const Cache& o) { w.fill(" CACHE {}", o.value); },
                 [&](const Cycle& o) { w.fill(" {}CYCLE", o.no ? "NO " : ""); },
                 [&](const Restart& o) {
                   // Without a value, the with flag has no effect, because WITH is only written
                   // before a number.
                   if (o.value) {
                     w.fill(" RESTART{} {}", o.with ? " WITH" : "", *o.value);
                   } else {
                     w.write(" RESTART");
                   }
                 },
             },
             kind);
}

void CreateSequence::fmt(Writer& w) const {
  w.fill("CREATE {}SEQUENCE {}{}", temporary ? "TEMPORARY " : "",
         if_not_exists ? "IF NOT EXISTS " : "", name);
  if (data_type) w.fill(" AS {}", *data_type);
  // The separator is empty because a blank here would double the one each option starts with:
  // INCREMENT BY 2 and CACHE 5 give " INCREMENT BY 2 CACHE 5".
  w.put(SeparatedList(sequence_options, ""));
  if (owned_by) w.fill(" OWNED BY {}", *owned_by);
}

}  // namespace qsql
