#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/cli.h"
#include "engine/fixed_script.h"

namespace qlint {

// Where one input's fixed SQL goes.
struct FixDest {
  struct Path {
    std::string path;
    bool operator==(const Path&) const = default;
  };
  // Written by the text report.
  struct Stdout {
    bool operator==(const Stdout&) const = default;
  };
  // Carried in the JSON document.
  struct Json {
    bool operator==(const Json&) const = default;
  };

  std::variant<Path, Stdout, Json> kind;

  bool operator==(const FixDest&) const = default;
};

// -o when given; standard output or the JSON document for standard input and
// for an input read through a descriptor's name (/dev/stdin, /dev/fd/N) or
// that is no file (a pipe, a terminal); otherwise "<stem>-fixed.<ext>" beside
// the input.
FixDest compute_fix_dest(const InputSource& input, const Args& args);

// Whether writing `dest_path` would replace the input file: the same entry,
// "." ".." and the directories' links resolved, or the same file by identity
// (a hard link, a bind mount), the destination's last link not followed, as
// the rename replaces the link. An input that is a pipe, FIFO, socket or
// terminal is the destination only where that leads to the stream itself; an
// input whose path leads to no file any more is no destination.
bool output_is_input(const std::string& input_path, const std::string& dest_path);

// The usage error for a run in which one input's destination is another input,
// or two inputs have one destination, naming them: by where the paths lead
// (".", ".." and symbolic links of the directories resolved), whether or not
// the file exists yet, where a destination is an entry another input is read
// through (a symbolic link to its file, or the link itself), or by identity,
// links followed (a hard link counts). The run checks this before it writes
// anything.
std::optional<std::string> destination_collision(const std::vector<InputSource>& files, const Args& args);

// Writes the script `sql` to `dest_path`, the bytes `joined` gives. A regular
// file, a path not there yet or a symbolic link to a regular file or to
// nothing is replaced whole or left as it was: the bytes go to a fresh
// temporary file in the destination's directory (cli/temporary_file), are
// synced, and the file is renamed onto the destination. The new file gets the
// mode of the file it replaces, or that of any new file under the umask. A
// device or FIFO, or a link into /proc/<pid>/fd such as /dev/stdout, is opened
// and written into; a directory, or a link to one, is refused. Returns the
// failure's description, if any.
std::optional<std::string> write_fixed_output(const std::string& dest_path, const FixedScript& sql);

}  // namespace qlint
