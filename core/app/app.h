// The shared main of the three programs: arguments, the real terminal and
// the printer, then the run.
#pragma once

#include "engine/profile.h"

namespace sift {

int program_main(const ProgramProfile& profile, int argc, char** argv);

}  // namespace sift
