// The expressions written like function calls with keywords inside their
// parentheses: CONVERT, CAST, EXTRACT, CEIL and FLOOR, POSITION, SUBSTRING,
// TRIM and OVERLAY; and typed literals.
#include "ast/expr.h"
#include "util/writer.h"

namespace qsql {
namespace {

// CEIL(x), CEIL(x, scale) or CEIL(x TO field); FLOOR alike.
void write_ceil_floor(Writer& w, std::string_view name, const Expr& expr,
                      const CeilFloorKind& field) {
  w.write(name);
  // A scale returns early, so the code below can take the field to be a DateTimeField.
  if (const auto* scale = get_if<CeilFloorKind::Scale>(&field.kind)) {
    w.fill("({}, {})", expr, scale->value);
    return;
  }
  const auto& date_time_field = get<DateTimeField>(field.kind);
  // NoDateTime stands for a call with neither scale nor unit, so only the expression goes between
  // the parentheses.
  if (holds_alternative<DateTimeField::NoDateTime>(date_time_field.kind)) {
    w.fill("({})", expr);
  } else {
    w.fill("({} TO {})", expr, date_time_field);
  }
}

}  // namespace

void Expr::Convert::fmt(Writer& w) const {
  w.fill("{}CONVERT(", is_try ? "TRY_" : "");
  // The type and the character set together choose the form. Without a type the result is
  // "CONVERT(x USING cs)" or "CONVERT(x)". With both, the value comes first whatever
  // target_before_value says, because that flag is tested only when there is no character set.
  if (!data_type) {
    if (charset) {
      w.fill("{} USING {}", expr, *charset);
    } else {
      w.fill("{}", expr);
    }
  } else if (charset) {
    w.fill("{}, {} CHARACTER SET {}", expr, *data_type, *charset);
  } else if (target_before_value) {
    // Puts the type first, as SQL Server does: "CONVERT(INT, x)" rather than "CONVERT(x, INT)".
    w.fill("{}, {}", *data_type, expr);
  } else {
    w.fill("{}, {}", expr, *data_type);
  }
  // Styles follow whichever form was written above, so the closing parenthesis has to wait until
  // here.
  if (!styles.empty()) w.fill(", {}", SeparatedList(styles, ", "));
  w.write(')');
}

// The double-colon form never writes a format. TRY_CAST and SAFE_CAST write
// ARRAY as CAST does: the parser reads it after each of them, and leaving it
// out would write another type.
void Expr::Cast::fmt(Writer& w) const {
  // The three function-like kinds differ only in the word before the parenthesis and share the
  // rest, where ARRAY belongs to the type and so precedes FORMAT.
  switch (kind) {
    case CastKind::Cast:
    case CastKind::TryCast:
    case CastKind::SafeCast:
      w.write(kind == CastKind::Cast      ? "CAST("
              : kind == CastKind::TryCast ? "TRY_CAST("
                                          : "SAFE_CAST(");
      w.fill("{} AS {}", expr, data_type);
      if (array) w.write(" ARRAY");
      if (format) w.fill(" FORMAT {}", *format);
      w.write(')');
      return;
    case CastKind::DoubleColon: w.fill("{}::{}", expr, data_type); return;
  }
}

void Expr::Extract::fmt(Writer& w) const {
  // The syntax is kept from the node, so a comma form is not turned into a FROM form.
  if (syntax == ExtractSyntax::From) {
    w.fill("EXTRACT({} FROM {})", field, expr);
  } else {
    w.fill("EXTRACT({}, {})", field, expr);
  }
}

void Expr::Ceil::fmt(Writer& w) const { write_ceil_floor(w, "CEIL", *expr, field); }
void Expr::Floor::fmt(Writer& w) const { write_ceil_floor(w, "FLOOR", *expr, field); }

void Expr::Position::fmt(Writer& w) const { w.fill("POSITION({} IN {})", expr, in); }

void Expr::Substring::fmt(Writer& w) const {
  // The two flags are independent: shorthand picks the function name and special picks the
  // separators. Both set gives "SUBSTR(x, 2, 3)"; neither gives "SUBSTRING(x FROM 2 FOR 3)".
  w.write(shorthand ? "SUBSTR" : "SUBSTRING");
  w.fill("({}", expr);
  if (substring_from) {
    w.write(special ? ", " : " FROM ");
    w.put_plain(*substring_from);
  }
  if (substring_for) {
    w.write(special ? ", " : " FOR ");
    w.put_plain(*substring_for);
  }
  w.write(')');
}

void Expr::Trim::fmt(Writer& w) const {
  w.write("TRIM(");
  if (trim_where) w.fill("{} ", *trim_where);
  // FROM appears only when there is something to trim: "TRIM(BOTH 'a' FROM x)", but "TRIM(BOTH x)"
  // without it. The list form further down adds its characters after the expression, as in
  // "TRIM(x, 'a')".
  if (trim_what) {
    w.fill("{} FROM {}", *trim_what, expr);
  } else {
    w.fill("{}", expr);
  }
  if (trim_characters) w.fill(", {}", SeparatedList(*trim_characters, ", "));
  w.write(')');
}

void Expr::Overlay::fmt(Writer& w) const {
  // The parenthesis stays open so that the optional FOR part can still go inside it.
  w.fill("OVERLAY({} PLACING {} FROM {}", expr, overlay_what, overlay_from);
  if (overlay_for) w.fill(" FOR {}", *overlay_for);
  w.write(')');
}

void TypedString::fmt(Writer& w) const {
  if (!uses_odbc_syntax) {
    w.fill("{} {}", data_type, value);
    return;
  }
  // The ODBC form names the type by a short marker before the value, so a Time literal becomes "{t
  // '...'}".
  std::string_view letter = "?";
  if (holds_alternative<DataType::Date>(data_type.kind)) {
    letter = "d";
  } else if (holds_alternative<DataType::Time>(data_type.kind)) {
    letter = "t";
  } else if (holds_alternative<DataType::Timestamp>(data_type.kind)) {
    letter = "ts";
  }
  // The outer braces are written on their own because fill reads a pair of braces as a
  // placeholder.
  w.write('{');
  w.fill("{} {}", letter, value);
  w.write('}');
}

void ValueWithTimeZone::fmt(Writer& w) const {
  if (const auto* at_zone = get_if<ValueAtTimeZone>(&kind)) {
    w.fill("{} AT TIME ZONE {}", at_zone->value, at_zone->time_zone);
  } else {
    w.fill("{}", get<ValueWithSpan>(kind));
  }
}

}  // namespace qsql
