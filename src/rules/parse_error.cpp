/*
 * Builds the findings for SQL that fails to tokenize, parse or render, and for psql meta-commands.
 * Parse, transaction and render failures format a message and pass it to `unfixable_in_chunk`,
 * which masks it, marks it unfixable and has `with_statement` attach the preview. A tokenize
 * failure has no statement and skips that path. A meta-command skips it too, because it is
 * reported as handled with a warning and masks the statement before taking a word from it.
 */
#include "rules/parse_error.h"

#include <fmt/format.h>

#include "chunks/statement_preview.h"
#include "text/secret_masking.h"
#include "util/parser_error.h"
#include "util/writer.h"

namespace qlint {

namespace {

constexpr char FIX_SYNTAX[] = "Fix the SQL syntax and try again.";

// Takes the diagnostic by value and returns it with the preview set, so a builder can wrap
// `new_diagnostic` in one expression.
Diagnostic with_statement(Diagnostic diagnostic, std::string_view statement) {
  diagnostic.preview = preview_statement(statement);
  return diagnostic;
}

// The message may quote the statement (a parser error names the token it
// found): a password or secret it quotes is masked.
Diagnostic unfixable_in_chunk(std::uint64_t line, std::string_view message, SharedText suggestion,
                              std::string_view statement) {
  return with_statement(
      new_diagnostic(RuleId::ParseError, line,
                     mask_secrets_in_message(message, statement), std::move(suggestion),
                     FixResult{FixResult::Unfixable{}}),
      statement);
}

// "\connect db" gives "\connect"; a line without white space comes back whole, and one that begins
// with white space gives an empty view. The result points into `line`, which must outlive it.
std::string_view first_word(std::string_view line) {
  const std::size_t end = line.find_first_of(" \t\r\n");
  return end == std::string_view::npos ? line : line.substr(0, end);
}

}  // namespace

Diagnostic tokenize_failure(std::string_view error_text) {
  return new_diagnostic(RuleId::ParseError, 1, fmt::format("Failed to tokenize SQL: {}", error_text), FIX_SYNTAX,
                        FixResult{FixResult::Unfixable{}});
}

Diagnostic parse_failure(std::uint64_t line, const qsql::ParserError& error, std::string_view statement) {
  // A statement over the size limit may be valid SQL, so the advice is to split it, not to correct
  // its syntax.
  if (error.is_statement_too_large()) {
    return unfixable_in_chunk(line,
                              fmt::format("Failed to parse SQL: {}; the statement is kept as written.",
                                          qsql::to_string(error)),
                              "Split the statement into smaller ones, or check it by hand.", statement);
  }
  return unfixable_in_chunk(line, fmt::format("Failed to parse SQL: {}", qsql::to_string(error)), FIX_SYNTAX,
                            statement);
}

Diagnostic meta_command_kept(std::uint64_t line, std::string_view statement) {
  // A command glued to its argument (\cpostgresql://u:pw@h/db) is named as
  // the preview shows it.
  const std::string masked = mask_secrets(statement);
  // `command` is a view into `masked`, which must therefore live until both texts below are
  // formatted. Masking comes before the cut, since the first word of a glued command includes its
  // argument.
  const std::string_view command = first_word(masked);
  // Keeping the line is the wanted outcome, hence a fix with a warning where the other builders
  // say unfixable.
  return with_statement(
      new_diagnostic(RuleId::ParseError, line, fmt::format("{} is a psql meta-command, not SQL.", command),
                     "Run the file with psql, or remove the line before running it with another client.",
                     FixResult{FixResult::FixedWithWarning{
                         fmt::format("Kept the psql meta-command {} as written, for psql to run", command)}}),
      statement);
}

// The error text is put into the message before `unfixable_in_chunk` masks it, so a token quoted
// by the parser is covered as well.
Diagnostic lint_transaction_parse_failure(std::uint64_t line, std::string_view error_text, std::string_view statement) {
  return unfixable_in_chunk(
      line,
      fmt::format("Cannot parse statement inside transaction block: {}. DDL transaction analysis may be incomplete.",
                  error_text),
      "Fix the SQL syntax or manually verify this transaction has at most one DDL statement.", statement);
}

// Differs from the lint wording in its consequence: the whole block goes without automatic fixes,
// so the advice ends in running the fix again.
Diagnostic fix_transaction_parse_failure(std::uint64_t line, std::string_view error_text, std::string_view statement) {
  return unfixable_in_chunk(
      line,
      fmt::format("Cannot parse statement inside transaction: {}. Skipping auto-fix for this transaction block.",
                  error_text),
      "Fix the syntax error, then re-run with --fix.", statement);
}

// The fault lies in writing the edited statement, not in the source, so the advice is to apply the
// reported fixes by hand rather than to correct the syntax.
Diagnostic render_failure(std::uint64_t line, const qsql::ParserError& error, std::string_view statement) {
  return unfixable_in_chunk(
      line, fmt::format("Cannot write the fixed statement back as SQL ({}); it is kept as written.", error.message),
      "Apply the fixes reported for this statement by hand.", statement);
}

}  // namespace qlint
