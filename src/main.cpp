#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/engine.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  // A closed reader must show up as an EPIPE write error, not kill the run.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int exit_code = qlint::run(args, qlint::quelvo_engine());
  std::fflush(stdout);
  std::fflush(stderr);
  return exit_code;
}
