#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/arg_parser.h"

namespace qlint {

// One FILES value: "-" exactly is standard input, anything else a path as typed.
struct InputSource {
  struct Stdin {
    bool operator==(const Stdin&) const = default;
  };
  struct Path {
    std::string path;
    bool operator==(const Path&) const = default;
  };

  std::variant<Stdin, Path> kind;

  static InputSource parse(const std::string& text);

  bool is_stdin() const { return std::holds_alternative<Stdin>(kind); }
  bool operator==(const InputSource&) const = default;
};

// A path as every message and report line shows it: a URI given by mistake
// as a path shows no password, as none in a statement does.
std::string shown_path(std::string_view path);

// The input's name in every message and report line: "<stdin>" or the path.
std::string display_name(const InputSource& input);

enum class OutputFormat : std::uint8_t { Text, Json };

enum class SourceDialect : std::uint8_t { Postgres, Mysql };

struct Args {
  std::vector<InputSource> files;
  bool fix = false;
  std::optional<std::string> output;
  OutputFormat format = OutputFormat::Text;
  SourceDialect dialect = SourceDialect::Postgres;
};

CommandSpec command_spec();

// Either the filled Args, or how the argument parser ends the run.
std::variant<Args, ParseExit> parse_command_line(const std::vector<std::string>& args);

// The first failing usage check's message, in the fixed order of the checks.
// Standard input is asked whether it is a terminal only when that check is
// reached and "-" is among the inputs.
std::optional<std::string> usage_error(const Args& args);

}  // namespace qlint
