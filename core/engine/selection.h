// The selection procedure: rounds, options menu and the result listing.
#pragma once

namespace sift {

struct Program;

// Runs one whole selection from the title screen; returns with p.key = "n".
void begin(Program& p);

}  // namespace sift
