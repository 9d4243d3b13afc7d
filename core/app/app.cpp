#include "app/app.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "engine/program.h"
#include "engine/shell.h"
#include "printer/printer.h"
#include "terminal/ncurses_terminal.h"

#ifndef SIFT_VERSION
#define SIFT_VERSION "unknown"
#endif

namespace sift {

namespace {

void usage(std::FILE* to, const char* name) { std::fprintf(to, "usage: %s [--help | --version]\n", name); }

void help(const ProgramProfile& profile) {
  std::printf("%s: %s\n\n", profile.name, profile.summary);
  usage(stdout, profile.name);
  std::printf(
      "\n"
      "Runs in the terminal as an 80 x 25 colour screen driven by single keys.\n"
      "The database is read from %s in the current folder; without that file\n"
      "the built-in copy is used. Printed sheets go to the printer named by\n"
      "SIFT_PRINTER (a file, or '|command'), or to lp when it is unset.\n"
      "Ctrl-C on the title screen ends the program.\n",
      profile.db.datafile);
}

// Termination and hang-up end the run through the terminal, which throws
// InputEnded at its next wait so that everything unwinds and the terminal
// is given back.
void on_signal(int sig) { NcursesTerminal::request_end(128 + sig); }

void catch_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(sig, &sa, nullptr);
}

}  // namespace

int program_main(const ProgramProfile& profile, int argc, char** argv) {
  const char* name = profile.name;
  if (argc > 1) {
    const std::string arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
      help(profile);
      return 0;
    }
    if (argc == 2 && arg == "--version") {
      std::printf("%s %s\n", name, SIFT_VERSION);
      return 0;
    }
    const bool known = arg == "--help" || arg == "-h" || arg == "--version";
    std::fprintf(stderr, "%s: unknown argument '%s'\n", name, known ? argv[2] : argv[1]);
    usage(stderr, name);
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: standard input and output must be a terminal\n", name);
    return 1;
  }

  std::unique_ptr<Printer> printer = printer_from_environment();
  // Installed before the terminal is taken over, so that curses leaves
  // these signals to us.
  catch_signals();
  int status = 0;
  std::string fatal;
  try {
    NcursesTerminal terminal;
    Program program(profile, terminal, *printer);
    try {
      status = run(program);
    } catch (const InputEnded& end) {
      status = end.status;
    }
    // The terminal is given back here, on leaving its scope, also when an
    // exception passes through.
  } catch (const InputEnded& end) {
    status = end.status;
  } catch (const std::exception& e) {
    fatal = e.what();
  } catch (...) {
    fatal = "unexpected error";
  }
  if (!fatal.empty()) {
    std::fprintf(stderr, "%s: %s\n", name, fatal.c_str());
    return 1;
  }
  return status;
}

}  // namespace sift
