#pragma once

#include <string>
#include <variant>
#include <vector>

#include "chunks/diagnostic.h"
#include "cli/cli.h"
#include "cli/engine.h"
#include "cli/fix_output.h"
#include "cli/input_bytes.h"

namespace qlint {

struct FileLintResult {
  struct ReadError {
    std::string name;
    std::string message;
  };
  struct Linted {
    std::string name;
    std::vector<Diagnostic> diagnostics;
  };

  std::variant<ReadError, Linted> kind;
};

struct FileFixResult {
  struct ReadError {
    std::string name;
    std::string message;
  };
  // A refused destination or a failed write; the fix's own output is dropped.
  struct WriteError {
    std::string name;
    std::string message;
  };
  struct Fixed {
    std::string name;
    std::vector<Diagnostic> diagnostics;
    // The fixed script when it goes to standard output or into the JSON
    // document; empty when it went to a file.
    std::string fixed_sql;
    FixDest dest;
    // The input holds "--" or "/*" somewhere, string literals included.
    bool had_comments = false;
    // Every statement was removed: the fixed script is empty.
    bool nothing_left = false;
  };

  std::variant<ReadError, WriteError, Fixed> kind;
};

// The error's description, for "Error reading '{}': {}".
struct ReadFailure {
  std::string description;
};

// The whole input, unchanged, when it is valid UTF-8.
std::variant<InputBytes, ReadFailure> read_input(const InputSource& input);

FileLintResult lint_file(const InputSource& input, const Engine& engine);
FileFixResult fix_file(const InputSource& input, const Args& args, const Engine& engine);

// Each input is finished (read, checked, its file written) before the next.
std::vector<FileLintResult> lint_all(const std::vector<InputSource>& files, const Engine& engine);
std::vector<FileFixResult> fix_all(const std::vector<InputSource>& files, const Args& args,
                                   const Engine& engine);

}  // namespace qlint
