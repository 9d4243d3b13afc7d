// Shared by the fuzz targets: the program a byte picks, a Program wired to a
// scripted terminal and a memory printer, and a hard stop on a broken check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "alloysift/profile.h"
#include "console/scripted_terminal.h"
#include "engine/program.h"
#include "kilnsift/profile.h"
#include "printer/printer.h"
#include "resinsift/profile.h"
#include "soak/soak_support.h"

namespace sift::fuzz {

inline const ProgramProfile& pick(std::uint8_t b) {
  switch (b % 3) {
    case 0: return alloysift_profile();
    case 1: return resinsift_profile();
    default: return kilnsift_profile();
  }
}

// A program with no data folder of its own: it runs on what the target gives it.
struct Rig {
  explicit Rig(const ProgramProfile& prof) : p(prof, term, printer) {
    p.pause_ms = 0;
    p.datafolder = "/nonexistent-sift-fuzz-folder";
  }
  ScriptedTerminal term;
  MemoryPrinter printer;
  Program p;
};

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "check failed: %s\n", what.c_str());
  std::abort();
}

// Checks the selection state and the screen before every key the rig reads.
inline void watch(Rig& rig) {
  rig.term.on_readkey = [&rig](const Screen& s) {
    std::string why = soak::statefault(rig.p);
    if (why.empty()) why = soak::screenfault(s, false);
    if (!why.empty()) fail(std::string(rig.p.prof.name) + ": " + why);
    rig.printer.jobs.clear();
  };
}

// The whole screen once the input is spent, every cell included.
inline void finalcheck(const Rig& rig) {
  const std::string why = soak::screenfault(rig.p.con.screen());
  if (!why.empty()) fail(std::string(rig.p.prof.name) + ": " + why);
}

}  // namespace sift::fuzz
