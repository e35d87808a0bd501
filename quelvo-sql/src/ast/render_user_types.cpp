// CREATE TYPE and its representations, the operation of ALTER TYPE, and
// CREATE DOMAIN.
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/user_type.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

void UserDefinedTypeCompositeAttributeDef::fmt(Writer& w) const {
  w.fill("{} {}", name, data_type);
  // The collation belongs to this one attribute, so it stands before the comma that the attribute
  // list adds.
  if (collation) w.fill(" COLLATE {}", *collation);
}

void UserDefinedTypeRangeOption::fmt(Writer& w) const {
  // A local struct with one overload for each alternative: an alternative that no overload accepts
  // fails to compile instead of being written wrongly. Being local to the member function, it can
  // use names such as Subtype unqualified.
  struct Render {
    Writer& w;
    void operator()(const Subtype& o) const { w.fill("SUBTYPE = {}", o.data_type); }
    void operator()(const SubtypeOpClass& o) const { w.fill("SUBTYPE_OPCLASS = {}", o.name); }
    void operator()(const Collation& o) const { w.fill("COLLATION = {}", o.name); }
    void operator()(const Canonical& o) const { w.fill("CANONICAL = {}", o.name); }
    void operator()(const SubtypeDiff& o) const { w.fill("SUBTYPE_DIFF = {}", o.name); }
    void operator()(const MultirangeTypeName& o) const {
      w.fill("MULTIRANGE_TYPE_NAME = {}", o.name);
    }
  };
  qsql::visit(Render{w}, kind);
}

void UserDefinedTypeSqlDefinitionOption::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const Input& o) const { w.fill("INPUT = {}", o.name); }
    void operator()(const Output& o) const { w.fill("OUTPUT = {}", o.name); }
    void operator()(const Receive& o) const { w.fill("RECEIVE = {}", o.name); }
    void operator()(const Send& o) const { w.fill("SEND = {}", o.name); }
    void operator()(const TypmodIn& o) const { w.fill("TYPMOD_IN = {}", o.name); }
    void operator()(const TypmodOut& o) const { w.fill("TYPMOD_OUT = {}", o.name); }
    void operator()(const Analyze& o) const { w.fill("ANALYZE = {}", o.name); }
    void operator()(const Subscript& o) const { w.fill("SUBSCRIPT = {}", o.name); }
    void operator()(const InternalLength& o) const {
      // A fixed length of 16 gives INTERNALLENGTH = 16; any other kind of length is written as
      // VARIABLE.
      if (const auto* fixed = get_if<UserDefinedTypeInternalLength::Fixed>(&o.length.kind)) {
        w.fill("INTERNALLENGTH = {}", fixed->length);
      } else {
        w.write("INTERNALLENGTH = VARIABLE");
      }
    }
    // This option has no value: its presence in the list is what turns it on.
    void operator()(const PassedByValue&) const { w.write("PASSEDBYVALUE"); }
    void operator()(const Alignment& o) const { w.fill("ALIGNMENT = {}", to_sql(o.alignment)); }
    void operator()(const Storage& o) const { w.fill("STORAGE = {}", to_sql(o.storage)); }
    void operator()(const Like& o) const { w.fill("LIKE = {}", o.name); }
    // A quote as the category doubles, as every quoted text does.
    void operator()(const Category& o) const {
      w.write("CATEGORY = ");
      if (o.category == U'\'') {
        // The outer two quotes delimit the literal and the inner two stand for the one quote
        // character. Any other category, such as U, is written as 'U'.
        w.write("''''");
      } else {
        w.fill("'{}'", o.category);
      }
    }
    void operator()(const Preferred& o) const {
      // The flag is spelled out as a word, so an explicit false is kept and stays distinct from
      // leaving the option out.
      w.fill("PREFERRED = {}", o.preferred ? "true" : "false");
    }
    void operator()(const Default& o) const { w.fill("DEFAULT = {}", o.expr); }
    void operator()(const Element& o) const { w.fill("ELEMENT = {}", o.data_type); }
    void operator()(const Delimiter& o) const {
      // The delimiter is text, not a name, so it goes through QuotedText, which adds the quotes
      // and handles one inside it.
      w.fill("DELIMITER = {}", QuotedText{o.delimiter, '\''});
    }
    void operator()(const Collatable& o) const {
      w.fill("COLLATABLE = {}", o.collatable ? "true" : "false");
    }
  };
  qsql::visit(Render{w}, kind);
}

void UserDefinedTypeRepresentation::fmt(Writer& w) const {
  // The first three forms begin with AS. The last, the list of base type options such as INPUT and
  // OUTPUT, stands in parentheses directly after the type name.
  if (const auto* composite = get_if<Composite>(&kind)) {
    w.fill("AS ({})", SeparatedList(composite->attributes, ", "));
  } else if (const auto* enumeration = get_if<Enum>(&kind)) {
    w.fill("AS ENUM ({})", SeparatedList(enumeration->labels, ", "));
  } else if (const auto* range = get_if<Range>(&kind)) {
    w.fill("AS RANGE ({})", SeparatedList(range->options, ", "));
  } else {
    w.fill("({})", SeparatedList(get<SqlDefinition>(kind).options, ", "));
  }
}

void CreateType::fmt(Writer& w) const {
  w.fill("CREATE TYPE {}", name);
  // Without a representation the statement ends at the name, which PostgreSQL reads as the
  // declaration of a shell type.
  if (representation) w.fill(" {}", *representation);
}

void CreateDomain::fmt(Writer& w) const {
  w.fill("CREATE DOMAIN {} AS {}", name, data_type);
  if (collation) w.fill(" COLLATE {}", *collation);
  if (default_) w.fill(" DEFAULT {}", *default_);
  // Domain constraints follow one another with blanks, not commas, as they are separate clauses
  // and not a list.
  if (!constraints.empty()) w.fill(" {}", SeparatedList(constraints, " "));
}

}  // namespace qsql
