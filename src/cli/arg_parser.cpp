/*
 * Matches an argument list against a CommandSpec and yields either the collected values or a
 * ParseExit with the text to print and the exit code. ArgumentParser walks the list once, and its
 * take_ methods share the cursor next_, so an option can consume the argument after it. Each
 * handler returns nothing to go on or a ParseExit that stops the walk, so the first error or help
 * request met decides the outcome. Defaults are filled in only after the whole walk has succeeded.
 * The help text is rendered from the same spec.
 */
#include "cli/arg_parser.h"

#include <fmt/format.h>

#include <algorithm>

#include "cli/terminal_text.h"
#include "text/utf8.h"
#include "util/ascii.h"

namespace qlint {

namespace {

std::string usage_line(const CommandSpec& spec) {
  return fmt::format("{} [OPTIONS] [{}]...", spec.name, spec.positional.value_name);
}

std::string display_name(const OptionSpec& option) {
  if (!option.takes_value()) return "--" + option.long_name;
  return fmt::format("--{} <{}>", option.long_name, option.value_name);
}

// Edits between two words, where swapping two neighbours counts as one edit.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i characters of a and the first j of b, so row 0 and
  // column 0 are pure insertions or deletions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Without this case "jsno" would be 2 edits from "json"; with it, d[2][2] + 1 gives 1. The
      // bounds on i and j keep the "- 2" indexes from wrapping.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The candidate the user most likely meant: a small typo away, or one the
// typed text begins.
std::optional<std::string> closest_name(std::string_view typed,
                                        const std::vector<std::string>& candidates) {
  // Only the typed text is lowered, so an upper-case letter in a candidate counts as an edit.
  const std::string needle = qsql::ascii_lower(typed);
  std::optional<std::string> best;
  std::size_t best_distance = SIZE_MAX;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = edit_distance(needle, candidate);
    // "dia" is 4 edits from "dialect", too far to count as a typo, but is accepted here. One
    // letter alone is too little to match as a prefix.
    const bool is_prefix = needle.size() >= 2 && candidate.starts_with(needle);
    // The limit grows with the candidate: 1 edit for "fix" (3 / 3), 2 for "dialect" (7 / 3), and
    // at least 1 for shorter names.
    const bool is_close = distance <= std::max<std::size_t>(1, candidate.size() / 3);
    // The strict comparison keeps the earlier candidate on a tie.
    if ((is_prefix || is_close) && distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

// Good for one parse() only, since that moves result_ out and seen_ is not reset. The spec and the
// arguments are held by reference and must outlive the parser.
class ArgumentParser {
 public:
  ArgumentParser(const CommandSpec& spec, const std::vector<std::string>& args)
      : spec_(spec), args_(args) {}

  ParseOutcome parse() {
    bool only_positionals = false;
    for (next_ = 0; next_ < args_.size();) {
      // The cursor moves on before the handler runs, so take_option finds the following argument
      // at args_[next_].
      const std::string& arg = args_[next_++];
      std::optional<ParseExit> exit;
      // only_positionals is tested first, so after a "--" even a second "--" is taken as a
      // positional.
      if (only_positionals || !looks_like_option(arg)) {
        exit = take_positional(arg);
      } else if (arg == "--") {
        only_positionals = true;
      } else if (arg.starts_with("--")) {
        exit = take_long(arg);
      } else {
        exit = take_short(arg);
      }
      if (exit) return *exit;
    }
    fill_defaults();
    return std::move(result_);
  }

 private:
  // A lone "-" is not an option, so it can be a positional or an option's value. "--" does count
  // as one and is therefore not consumed as a value.
  static bool looks_like_option(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

  std::optional<ParseExit> take_positional(const std::string& arg) {
    if (!is_valid_utf8(arg)) return error("invalid UTF-8 was detected in one or more arguments");
    result_.positionals.push_back(arg);
    return std::nullopt;
  }

  std::optional<ParseExit> take_long(const std::string& arg) {
    const std::string_view body = std::string_view(arg).substr(2);
    const std::size_t equals = body.find('=');
    // Without "=", equals is npos and the name is the whole body. "--format=" attaches an empty
    // value, which differs from attaching none.
    const std::string name(body.substr(0, equals));
    std::optional<std::string> attached;
    if (equals != std::string_view::npos) attached = std::string(body.substr(equals + 1));

    // Handled before the spec is searched, so a spec option with either of these long names would
    // not be reached.
    if (name == "help" || name == "version") {
      if (attached) return unexpected_value(*attached, "--" + name);
      return name == "help" ? help() : version();
    }
    const OptionSpec* option = find_option([&](const OptionSpec& o) { return o.long_name == name; });
    if (option == nullptr) return unknown_argument(arg, name);
    return take_option(*option, attached);
  }

  std::optional<ParseExit> take_short(const std::string& arg) {
    // looks_like_option has ensured at least two characters, so arg[1] exists.
    const char letter = arg[1];
    const bool alone = arg.size() == 2;
    if (letter == 'h' && alone) return help();
    if (letter == 'V' && alone) return version();
    const OptionSpec* option = find_option([&](const OptionSpec& o) { return o.short_name == letter; });
    // Short flags cannot be bundled: text after the letter is allowed only as a value. The empty
    // name turns off the search for a similar option.
    if (option == nullptr || (!alone && !option->takes_value())) return unknown_argument(arg, "");
    std::optional<std::string> attached;
    if (!alone) {
      std::string_view rest = std::string_view(arg).substr(2);
      // "-oout.sql" and "-o=out.sql" both give "out.sql"; just one "=" is dropped.
      if (rest.starts_with('=')) rest.remove_prefix(1);
      attached = std::string(rest);
    }
    return take_option(*option, attached);
  }

  std::optional<ParseExit> take_option(const OptionSpec& option,
                                       const std::optional<std::string>& attached) {
    // Both spellings share an id, so "-o a --output b" is refused as a repeat, and so is a flag
    // given twice.
    if (seen_.count(option.id) != 0) {
      return error(fmt::format("the argument '{}' cannot be used multiple times", display_name(option)));
    }
    seen_.insert(option.id);
    if (!option.takes_value()) {
      if (attached) return unexpected_value(*attached, display_name(option));
      result_.flags.insert(option.id);
      return std::nullopt;
    }
    std::optional<std::string> value = attached;
    // In "-o --fix" the second argument is left unread and the value is reported missing. A value
    // starting with a dash must be attached, as in "--output=-x".
    if (!value && next_ < args_.size() && !looks_like_option(args_[next_])) value = args_[next_++];
    if (!value) {
      return error(fmt::format("a value is required for '{}' but none was supplied{}",
                               display_name(option), possible_values_note(option)));
    }
    if (!option.possible_values.empty() &&
        std::find(option.possible_values.begin(), option.possible_values.end(), *value) ==
            option.possible_values.end()) {
      return invalid_value(option, *value);
    }
    result_.values[option.id] = *value;
    return std::nullopt;
  }

  // An option without a default stays out of values, which lets a caller tell "not given" from a
  // given value.
  void fill_defaults() {
    for (const OptionSpec& option : spec_.options) {
      if (!option.default_value.empty() && result_.values.count(option.id) == 0) {
        result_.values[option.id] = option.default_value;
      }
    }
  }

  template <typename Predicate>
  const OptionSpec* find_option(Predicate matches) const {
    // The pointer refers into spec_.options, and the first match wins.
    const auto found = std::find_if(spec_.options.begin(), spec_.options.end(), matches);
    return found == spec_.options.end() ? nullptr : &*found;
  }

  static std::string possible_values_note(const OptionSpec& option) {
    if (option.possible_values.empty()) return "";
    return fmt::format("\n  [possible values: {}]", fmt::join(option.possible_values, ", "));
  }

  ParseExit unknown_argument(const std::string& arg, const std::string& long_name) const {
    const std::string shown = terminal_safe(arg);
    std::vector<std::string> names;
    for (const OptionSpec& option : spec_.options) names.push_back(option.long_name);
    // These two are not in the spec, so they are added by hand to be suggested for typos such as
    // "--hlep".
    names.push_back("help");
    names.push_back("version");
    std::optional<std::string> similar;
    if (!long_name.empty()) similar = closest_name(long_name, names);
    const std::string tip = similar ? fmt::format("a similar argument exists: '--{}'", *similar)
                                    : fmt::format("to pass '{}' as a value, use '-- {}'", shown, shown);
    return error(fmt::format("unexpected argument '{}' found", shown), tip);
  }

  ParseExit invalid_value(const OptionSpec& option, const std::string& value) const {
    const std::optional<std::string> similar = closest_name(value, option.possible_values);
    std::string tip;
    if (similar) tip = fmt::format("a similar value exists: '{}'", *similar);
    return error(fmt::format("invalid value '{}' for '{}'{}", terminal_safe(value), display_name(option),
                             possible_values_note(option)),
                 tip);
  }

  ParseExit unexpected_value(const std::string& value, const std::string& argument) const {
    return error(fmt::format("unexpected value '{}' for '{}' found; no more were expected",
                             terminal_safe(value), argument));
  }

  // The whole text goes to the error stream. An empty tip leaves its paragraph out.
  ParseExit error(const std::string& message, const std::string& tip = "") const {
    std::string text = fmt::format("error: {}\n", message);
    if (!tip.empty()) text += fmt::format("\n  tip: {}\n", tip);
    text += fmt::format("\nUsage: {}\n\nFor more information, try '--help'.\n", usage_line(spec_));
    return ParseExit{USAGE_EXIT_CODE, "", text};
  }

  ParseExit help() const { return ParseExit{0, render_help(spec_), ""}; }

  ParseExit version() const { return ParseExit{0, fmt::format("{} {}\n", spec_.name, spec_.version), ""}; }

  const CommandSpec& spec_;
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  // Ids of options met on the command line, flags included; defaults are not recorded here.
  std::set<std::string> seen_;
  ParsedArguments result_;
};

struct HelpRow {
  std::string left;
  std::string right;
};

std::string option_help(const OptionSpec& option) {
  std::string text = option.help;
  if (!option.default_value.empty()) text += fmt::format(" [default: {}]", option.default_value);
  if (!option.possible_values.empty()) {
    text += fmt::format(" [possible values: {}]", fmt::join(option.possible_values, ", "));
  }
  return text;
}

std::string option_left(const OptionSpec& option) {
  // Four spaces fill the place of "-o, ", so the long names line up whether or not there is a
  // short one.
  const std::string flag = option.short_name != '\0' ? fmt::format("-{}, ", option.short_name) : "    ";
  const std::string value = option.takes_value() ? fmt::format(" <{}>", option.value_name) : "";
  return fmt::format("  {}--{}{}", flag, option.long_name, value);
}

std::string render_rows(const std::vector<HelpRow>& rows, std::size_t width) {
  std::string text;
  for (const HelpRow& row : rows) text += fmt::format("{:<{}}  {}\n", row.left, width, row.right);
  return text;
}

}  // namespace

std::optional<std::string> ParsedArguments::value(const std::string& id) const {
  const auto found = values.find(id);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

ParseOutcome parse_arguments(const CommandSpec& spec, const std::vector<std::string>& args) {
  return ArgumentParser(spec, args).parse();
}

std::string render_help(const CommandSpec& spec) {
  const std::vector<HelpRow> arguments = {
      {fmt::format("  [{}]...", spec.positional.value_name), spec.positional.help}};
  std::vector<HelpRow> options;
  for (const OptionSpec& option : spec.options) options.push_back({option_left(option), option_help(option)});
  // The parser handles these two outside the spec, so their rows must be kept in step with
  // take_long and take_short.
  options.push_back({"  -h, --help", "Print help"});
  options.push_back({"  -V, --version", "Print version"});

  // One width serves both sections, so their help texts start in the same column. It is counted in
  // bytes.
  std::size_t width = 0;
  for (const HelpRow& row : arguments) width = std::max(width, row.left.size());
  for (const HelpRow& row : options) width = std::max(width, row.left.size());
  // Each rendered row ends in a newline, so the one after each block makes a blank line.
  return fmt::format("{}\n\nUsage: {}\n\nArguments:\n{}\nOptions:\n{}\n{}\n", spec.about, usage_line(spec),
                     render_rows(arguments, width), render_rows(options, width), spec.after_help);
}

}  // namespace qlint
