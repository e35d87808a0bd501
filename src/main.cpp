#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/engine.h"
#include "cli/run.h"
#include "cli/std_streams.h"
#include "util/stack_guard.h"

int main(int argc, char** argv) {
  // A closed reader must show up as an EPIPE write error, not kill the run.
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the file-size limit (ulimit -f) must fail with EFBIG, as a
  // full disk fails with ENOSPC: that output is given up and the run goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  int exit_code = 1;
  try {
    exit_code = qsql::with_full_stack([&args] { return qlint::run(args, qlint::quelvo_engine()); });
  } catch (const std::bad_alloc&) {
    qlint::write_stderr("Error: out of memory while preparing the stack\n");
  }
  std::fflush(stdout);
  std::fflush(stderr);
  return exit_code;
}
