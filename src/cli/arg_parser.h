#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qlint {

// One option of a command. Without a value name it is a flag.
struct OptionSpec {
  std::string id{};
  char short_name = '\0';
  std::string long_name{};
  std::string value_name{};
  std::string help{};
  // When not empty, the value must be one of these, byte for byte.
  std::vector<std::string> possible_values{};
  // Filled in when the option is absent; empty means no default.
  std::string default_value{};

  bool takes_value() const { return !value_name.empty(); }
};

// The positional argument of a command: any number of values, each of which
// must be valid UTF-8.
struct PositionalSpec {
  std::string id;
  std::string value_name;
  std::string help;
};

struct CommandSpec {
  std::string name;
  std::string version;
  std::string about;
  std::string after_help;
  std::vector<OptionSpec> options;
  PositionalSpec positional;
};

struct ParsedArguments {
  std::vector<std::string> positionals;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;

  bool flag(const std::string& id) const { return flags.count(id) != 0; }
  std::optional<std::string> value(const std::string& id) const;
};

// The exit code of a malformed command line.
inline constexpr int USAGE_EXIT_CODE = 2;

// The parser ends the run itself for help, version and malformed arguments:
// what to print on each stream, and the exit code.
struct ParseExit {
  int code = 0;
  std::string out;
  std::string err;
};

using ParseOutcome = std::variant<ParsedArguments, ParseExit>;

// `args` excludes the program name.
ParseOutcome parse_arguments(const CommandSpec& spec, const std::vector<std::string>& args);

std::string render_help(const CommandSpec& spec);

}  // namespace qlint
