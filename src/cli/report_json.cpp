#include "cli/report_json.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "cli/report_text.h"
#include "text/utf8.h"

namespace qlint {

namespace {

using Json = nlohmann::ordered_json;

// Nothing the program does can recover from a broken invariant.
[[noreturn]] void invariant_failure(std::string_view message) {
  write_stderr(std::string(message) + "\n");
  std::abort();
}

Json json_fix_result(const FixResult& result) {
  Json object = {{"status", std::string(status_text(result))}};
  if (!result.is_unfixable()) object["detail"] = std::string(detail_text(result));
  return object;
}

Json json_diagnostic(const Diagnostic& diagnostic) {
  return {
      {"rule", std::string(to_string(diagnostic.rule))},
      {"line", diagnostic.line},
      {"message", std::string(diagnostic.message)},
      {"suggestion", std::string(diagnostic.suggestion)},
      {"fix_result", json_fix_result(diagnostic.fix_result)},
      {"statement_preview", std::string(diagnostic.preview)},
  };
}

// A value as dump(2) writes it inside a document, at `depth`: the library
// writes it; its line feeds are the layout's only (one inside a string is
// escaped), so each is followed by the depth's indent. Invalid UTF-8 is
// replaced, never thrown.
void append_value(std::string& text, const Json& value, std::size_t depth) {
  std::string dumped;
  try {
    dumped = value.dump(2, ' ', false, Json::error_handler_t::replace);
  } catch (const Json::exception&) {
    invariant_failure("json serialization should not fail");
  }
  const std::string indent(2 * depth, ' ');
  std::size_t copied = 0;
  for (std::size_t at = dumped.find('\n'); at != std::string::npos; at = dumped.find('\n', at + 1)) {
    text.append(dumped, copied, at + 1 - copied);
    text += indent;
    copied = at + 1;
  }
  text.append(dumped, copied);
}

// `"key": value` at `depth`, the key one of the document's own.
void append_member(std::string& text, std::string_view key, const Json& value, std::size_t depth) {
  text.append(2 * depth, ' ');
  text += '"';
  text += key;
  text += "\": ";
  append_value(text, value, depth);
}

// One input's entry, at depth 2 of the document, as dump(2) lays it out; its
// findings are turned into JSON one at a time, never all at once.
void write_file_entry(ReportPieces& report, const std::string& name, const std::vector<Diagnostic>& diagnostics,
                      const Json& error, const Json& output_file, const Json& fixed_sql) {
  std::string& text = report.text();
  text += "    {\n";
  append_member(text, "file", name, 3);
  text += ",\n      \"diagnostics\": [";
  for (std::size_t n = 0; n < diagnostics.size(); ++n) {
    text += n == 0 ? "\n        " : ",\n        ";
    append_value(text, json_diagnostic(diagnostics[n]), 4);
    if (!report.piece_done()) return;
  }
  text += diagnostics.empty() ? "],\n" : "\n      ],\n";
  append_member(text, "error", error, 3);
  text += ",\n";
  append_member(text, "output_file", output_file, 3);
  text += ",\n";
  append_member(text, "fixed_sql", fixed_sql, 3);
  text += "\n    }";
}

const std::vector<Diagnostic> NO_DIAGNOSTICS;

void write_lint_file_entry(ReportPieces& report, const FileLintResult& result) {
  if (const auto* error = std::get_if<FileLintResult::ReadError>(&result.kind)) {
    return write_file_entry(report, error->name, NO_DIAGNOSTICS, error->message, nullptr, nullptr);
  }
  const auto& linted = std::get<FileLintResult::Linted>(result.kind);
  write_file_entry(report, linted.name, linted.diagnostics, nullptr, nullptr, nullptr);
}

void write_fixed_entry(ReportPieces& report, const FileFixResult::Fixed& fixed) {
  if (const auto* path = std::get_if<FixDest::Path>(&fixed.dest.kind)) {
    return write_file_entry(report, fixed.name, fixed.diagnostics, nullptr, shown_path(to_utf8_lossy(path->path)), nullptr);
  }
  if (std::holds_alternative<FixDest::Json>(fixed.dest.kind)) {
    return write_file_entry(report, fixed.name, fixed.diagnostics, nullptr, nullptr, fixed.fixed_sql);
  }
  invariant_failure(
      "internal error: entered unreachable code: FixDest::Stdout cannot occur in JSON mode; see compute_fix_dest");
}

void write_fix_file_entry(ReportPieces& report, const FileFixResult& result) {
  if (const auto* fixed = std::get_if<FileFixResult::Fixed>(&result.kind)) return write_fixed_entry(report, *fixed);
  if (const auto* error = std::get_if<FileFixResult::ReadError>(&result.kind)) {
    return write_file_entry(report, error->name, NO_DIAGNOSTICS, error->message, nullptr, nullptr);
  }
  const auto& error = std::get<FileFixResult::WriteError>(result.kind);
  write_file_entry(report, error.name, NO_DIAGNOSTICS, error.message, nullptr, nullptr);
}

// The document as `dump(2)` would write it whole, with a closing line feed.
template <class Result, class WriteEntry>
void write_document(const std::vector<Result>& results, const Tallies& tallies, WriteEntry write_entry,
                    const ReportPieces::Write& write) {
  ReportPieces report(write);
  report.text() += "{\n  \"schema_version\": 1,\n  \"files\": [";
  for (std::size_t n = 0; n < results.size(); ++n) {
    report.text() += n == 0 ? "\n" : ",\n";
    write_entry(report, results[n]);
    if (!report.piece_done()) return;
  }
  report.text() += results.empty() ? "],\n" : "\n  ],\n";
  const Json summary = {{"errors", tallies.errors}, {"warnings", tallies.warnings}, {"fixed", tallies.fixed}};
  append_member(report.text(), "summary", summary, 1);
  report.text() += "\n}\n";
  report.finish();
}

// Each piece to standard output; the first failure is told, kept in
// `outcome`, and ends the document.
ReportPieces::Write to_stdout(StdoutOutcome& outcome) {
  return [&outcome](std::string_view piece) {
    outcome = write_report_stdout(piece, "Error writing JSON output: {}\n");
    return outcome == StdoutOutcome::Written;
  };
}

}  // namespace

void write_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies,
                            const ReportPieces::Write& write) {
  write_document(results, tallies, write_lint_file_entry, write);
}

void write_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies,
                           const ReportPieces::Write& write) {
  write_document(results, tallies, write_fix_file_entry, write);
}

StdoutOutcome print_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies) {
  StdoutOutcome outcome = StdoutOutcome::Written;
  write_json_lint_report(results, tallies, to_stdout(outcome));
  return outcome;
}

StdoutOutcome print_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies) {
  StdoutOutcome outcome = StdoutOutcome::Written;
  write_json_fix_report(results, tallies, to_stdout(outcome));
  return outcome;
}

}  // namespace qlint
