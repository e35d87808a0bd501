// CREATE FUNCTION, DROP FUNCTION, CREATE PROCEDURE and CREATE MACRO with their
// parameters.
#include "ast/ast_statements.h"
#include "ast/function_def.h"
#include "ast/keyword_enums.h"
#include "ast/short_clauses.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Anything that is not SETOF must be the plain data type, so a further kind of return type needs a
// branch before the last one.
void write_return_type(Writer& w, const FunctionReturnType& type) {
  if (const auto* set_of = get_if<FunctionReturnType::SetOf>(&type.kind)) {
    w.fill(" RETURNS SETOF {}", set_of->data_type);
  } else {
    w.fill(" RETURNS {}", get<FunctionReturnType::DataType>(type.kind).data_type);
  }
}

// The bodies written before OPTIONS; false for the two written after it.
bool write_body_before_options(Writer& w, const CreateFunctionBody& body) {
  if (const auto* as = get_if<CreateFunctionBody::AsBeforeOptions>(&body.kind)) {
    w.fill(" AS {}", as->body);
    // The second text is the link symbol of a function loaded from an object file; it follows the
    // body after a comma, as in "AS 'lib', 'sym'".
    if (as->link_symbol) w.fill(", {}", *as->link_symbol);
  } else if (const auto* ret = get_if<CreateFunctionBody::Return>(&body.kind)) {
    w.fill(" RETURN {}", ret->expr);
  } else if (const auto* expr = get_if<CreateFunctionBody::AsReturnExpr>(&body.kind)) {
    // The expression and the SELECT form produce the same keywords; they are separate alternatives
    // only because they hold different node types.
    w.fill(" AS RETURN {}", expr->expr);
  } else if (const auto* select = get_if<CreateFunctionBody::AsReturnSelect>(&body.kind)) {
    w.fill(" AS RETURN {}", select->select);
  } else {
    return false;
  }
  return true;
}

// Writes nothing for the kinds that write_body_before_options handles, so the caller can run both
// without checking the kind and the body still appears once.
void write_body_after_options(Writer& w, const CreateFunctionBody& body) {
  if (const auto* as = get_if<CreateFunctionBody::AsAfterOptions>(&body.kind)) {
    w.fill(" AS {}", as->body);
  } else if (const auto* block = get_if<CreateFunctionBody::AsBeginEnd>(&body.kind)) {
    w.fill(" AS {}", block->statements);
  }
}

// The resource texts go between quotes with their quotes doubled, so that a
// stored quote cannot end the literal early.
void write_using(Writer& w, const CreateFunctionUsing& using_) {
  if (const auto* jar = get_if<CreateFunctionUsing::Jar>(&using_.kind)) {
    w.fill(" USING JAR {}", QuotedText{jar->path, '\''});
  } else if (const auto* file = get_if<CreateFunctionUsing::File>(&using_.kind)) {
    w.fill(" USING FILE {}", QuotedText{file->path, '\''});
  } else {
    w.fill(" USING ARCHIVE {}",
           QuotedText{get<CreateFunctionUsing::Archive>(using_.kind).path, '\''});
  }
}

}  // namespace

void FunctionDefinitionSetParam::fmt(Writer& w) const {
  // The name is followed by a space and each branch supplies the rest, so values 1 and 2 for x
  // give "SET x = 1, 2", while the last form gives "SET x FROM CURRENT".
  w.fill("SET {} ", name);
  if (const auto* values = get_if<FunctionSetValue::Values>(&value.kind)) {
    w.fill("= {}", SeparatedList(values->values, ", "));
  } else if (holds_alternative<FunctionSetValue::Default>(value.kind)) {
    w.write("= DEFAULT");
  } else {
    w.write("FROM CURRENT");
  }
}

void CreateFunction::fmt(Writer& w) const {
  w.fill("CREATE {}{}{}FUNCTION {}{}", or_alter ? "OR ALTER " : "",
         or_replace ? "OR REPLACE " : "", temporary ? "TEMPORARY " : "",
         if_not_exists ? "IF NOT EXISTS " : "", name);
  // An absent argument list and an empty one differ: the first leaves the bare name, the second
  // writes "f()".
  if (args) w.fill("({})", SeparatedList(*args, ", "));
  if (return_type) write_return_type(w, *return_type);
  if (determinism_specifier) w.fill(" {}", to_sql(*determinism_specifier));
  if (language) w.fill(" LANGUAGE {}", *language);
  if (behavior) w.fill(" {}", to_sql(*behavior));
  // RETURNS just after the argument list reads as the return type, so
  // RETURNS NULL ON NULL INPUT waits until the later attributes and the body
  // have been written when nothing else would come before it.
  const bool returns_null_waits = called_on_null == FunctionCalledOnNull::ReturnsNullOnNullInput &&
                                  !return_type && !determinism_specifier && !language && !behavior;
  // The usual place of the null-input attribute. It is skipped only when RETURNS NULL ON NULL
  // INPUT would directly follow the arguments; any return type, determinism, language or behavior
  // before it is enough to keep it here.
  if (called_on_null && !returns_null_waits) w.fill(" {}", to_sql(*called_on_null));
  if (parallel) w.fill(" {}", to_sql(*parallel));
  if (security) w.fill(" {}", to_sql(*security));
  for (const FunctionDefinitionSetParam& param : set_params) w.fill(" {}", param);
  if (remote_connection) w.fill(" REMOTE WITH CONNECTION {}", *remote_connection);
  // The body's place depends on its kind, so it is offered twice, once on each side of OPTIONS,
  // and each helper picks out its own kinds.
  if (function_body) write_body_before_options(w, *function_body);
  // The dereference needs no check of its own: the flag is true only if called_on_null equals a
  // value, and an empty optional never does.
  if (returns_null_waits) w.fill(" {}", to_sql(*called_on_null));
  if (using_) write_using(w, *using_);
  if (options) w.fill(" OPTIONS({})", SeparatedList(*options, ", "));
  if (function_body) write_body_after_options(w, *function_body);
}

void ProcedureParam::fmt(Writer& w) const {
  // The mode is optional and brings its trailing space, so a parameter a of type INT with default
  // 1 and no mode gives "a INT = 1".
  if (mode) w.fill("{} ", to_sql(*mode));
  w.fill("{} {}", name, data_type);
  if (default_) w.fill(" = {}", *default_);
}

void CreateProcedure::fmt(Writer& w) const {
  w.fill("CREATE {}PROCEDURE {}", or_alter ? "OR ALTER " : "", name);
  // An empty parameter list is treated like an absent one: neither writes parentheses, in contrast
  // to CREATE FUNCTION.
  if (params && !params->empty()) w.fill(" ({})", SeparatedList(*params, ", "));
  if (language) w.fill(" LANGUAGE {}", *language);
  w.fill(" AS {}", body);
}

void MacroArg::fmt(Writer& w) const {
  w.put(name);
  // Defaults use ":=", as in "b := 2"; procedure parameters above use "=".
  if (default_expr) w.fill(" := {}", *default_expr);
}

void MacroDefinition::fmt(Writer& w) const {
  // A table macro puts TABLE before its query, which tells it apart from a scalar macro whose
  // definition is a bare expression.
  if (const auto* table = get_if<Table>(&kind)) return w.fill("TABLE {}", table->query);
  w.put(get<Expr>(kind));
}

void CreateMacro::fmt(Writer& w) const {
  w.fill("CREATE {}{}MACRO {}", or_replace ? "OR REPLACE " : "", temporary ? "TEMPORARY " : "",
         name);
  // As with functions, an empty list still writes "()" and only an absent one leaves the
  // parentheses out.
  if (args) w.fill("({})", SeparatedList(*args, ", "));
  w.fill(" AS {}", definition);
}

}  // namespace qsql
