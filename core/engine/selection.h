// The selection procedure: rounds, options menu and the result listing.
#pragma once

namespace sift {

struct Program;

// How a program's selection rounds, keyword search and options menu differ.
struct SelectionRows {
  // (filled in with the selection engine)
};

// Runs one whole selection from the title screen; returns with p.key = "n".
void begin(Program& p);

}  // namespace sift
