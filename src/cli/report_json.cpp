#include "cli/report_json.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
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
      {"message", diagnostic.message},
      {"suggestion", diagnostic.suggestion},
      {"fix_result", json_fix_result(diagnostic.fix_result)},
      {"statement_preview", diagnostic.preview},
  };
}

Json json_diagnostics(const std::vector<Diagnostic>& diagnostics) {
  Json array = Json::array();
  for (const Diagnostic& diagnostic : diagnostics) array.push_back(json_diagnostic(diagnostic));
  return array;
}

Json json_file_entry(const std::string& name, Json diagnostics, Json error, Json output_file, Json fixed_sql) {
  return {
      {"file", name},
      {"diagnostics", std::move(diagnostics)},
      {"error", std::move(error)},
      {"output_file", std::move(output_file)},
      {"fixed_sql", std::move(fixed_sql)},
  };
}

Json json_file_entry_lint(const FileLintResult& result) {
  if (const auto* error = std::get_if<FileLintResult::ReadError>(&result.kind)) {
    return json_file_entry(error->name, Json::array(), error->message, nullptr, nullptr);
  }
  const auto& linted = std::get<FileLintResult::Linted>(result.kind);
  return json_file_entry(linted.name, json_diagnostics(linted.diagnostics), nullptr, nullptr, nullptr);
}

Json json_fixed_entry(const FileFixResult::Fixed& fixed) {
  Json diagnostics = json_diagnostics(fixed.diagnostics);
  if (const auto* path = std::get_if<FixDest::Path>(&fixed.dest.kind)) {
    return json_file_entry(fixed.name, std::move(diagnostics), nullptr, to_utf8_lossy(path->path), nullptr);
  }
  if (std::holds_alternative<FixDest::Json>(fixed.dest.kind)) {
    return json_file_entry(fixed.name, std::move(diagnostics), nullptr, nullptr, fixed.fixed_sql);
  }
  invariant_failure(
      "internal error: entered unreachable code: FixDest::Stdout cannot occur in JSON mode; see compute_fix_dest");
}

Json json_file_entry_fix(const FileFixResult& result) {
  if (const auto* fixed = std::get_if<FileFixResult::Fixed>(&result.kind)) return json_fixed_entry(*fixed);
  if (const auto* error = std::get_if<FileFixResult::ReadError>(&result.kind)) {
    return json_file_entry(error->name, Json::array(), error->message, nullptr, nullptr);
  }
  const auto& error = std::get<FileFixResult::WriteError>(result.kind);
  return json_file_entry(error.name, Json::array(), error.message, nullptr, nullptr);
}

std::string render_document(Json files, const Tallies& tallies) {
  const Json report = {
      {"schema_version", 1},
      {"files", std::move(files)},
      {"summary", {{"errors", tallies.errors}, {"warnings", tallies.warnings}, {"fixed", tallies.fixed}}},
  };
  try {
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  } catch (const std::exception&) {
    invariant_failure("json serialization should not fail");
  }
}

}  // namespace

std::string render_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies) {
  Json files = Json::array();
  for (const FileLintResult& result : results) files.push_back(json_file_entry_lint(result));
  return render_document(std::move(files), tallies);
}

std::string render_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies) {
  Json files = Json::array();
  for (const FileFixResult& result : results) files.push_back(json_file_entry_fix(result));
  return render_document(std::move(files), tallies);
}

StdoutOutcome write_json_report(const std::string& document) {
  return write_report_stdout(document, "Error writing JSON output: {}\n");
}

}  // namespace qlint
