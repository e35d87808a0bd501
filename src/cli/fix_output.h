#pragma once

#include <sys/types.h>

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
    // Named with -o: what the user names is written into where it is a
    // stream (a device, a FIFO, /dev/stdout). A name the tool chose beside
    // the input is never resolved: whatever stands there is replaced.
    bool named_by_user = false;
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

// Whether writing `dest_path` would replace or write into the input file:
// the same entry, "." ".." and the directories' links resolved, or the same
// file by identity (a hard link, a bind mount), the destination's last link
// not followed, as the rename replaces the link; a descriptor's name
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N), written into where it leads, by
// the identity of the file it is open on. Standard input is its file, when it
// is one. An input that is a pipe, FIFO, socket or terminal is the
// destination only where that leads to the stream itself; an input whose path
// leads to no file any more is no destination.
bool output_is_input(const InputSource& input, const std::string& dest_path);

// The usage error for a run in which one input's destination is another input,
// or two inputs have one destination, naming them: by where the paths lead
// (".", ".." and symbolic links of the directories resolved), whether or not
// the file exists yet, where a destination is an entry another input is read
// through (a symbolic link to its file, or the link itself), or by identity,
// links followed (a hard link counts). The run checks this before it writes
// anything.
std::optional<std::string> destination_collision(const std::vector<InputSource>& files, const Args& args);

// The mode of an output file the run makes, new or replacing one: never
// more readable than the input it was fixed from (the permission bits of the
// file it was read from, standard input's too; 0600 for a pipe, a terminal or
// another stream, whose readers are not known), nor more than a new file gets
// under the umask; no execute bit.
mode_t new_output_mode(const InputSource& input);

// Writes the script `sql` to the destination, the bytes `joined` gives. What
// is replaced is replaced whole or left as it was: the bytes go to a fresh
// temporary file in the destination's directory (cli/temporary_file), are
// synced, and the file is renamed onto the destination. A regular file or a
// path not there yet is replaced, the new file taking `new_mode` either way:
// the mode of a file replaced, which another user may have made, says nothing
// of who may read the input's SQL. At a name the tool chose,
// whatever else stands there (a link, a device, a FIFO) is replaced too,
// never resolved. At a name the user gave, a link to a regular file or to
// nothing is replaced; a device or FIFO, a link to one, or a link into
// /proc/<pid>/fd such as /dev/stdout, is opened and written into; a link to a
// directory is refused. A directory is refused wherever it stands. Returns
// the failure's description, if any.
std::optional<std::string> write_fixed_output(const FixDest::Path& dest, mode_t new_mode, const FixedScript& sql);

}  // namespace qlint
