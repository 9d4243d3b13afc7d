// Counting, reporting and undoing rounds of a selection.
#pragma once

namespace sift {

struct Program;

// Recounts noofhits and noofnmisses for the current round.
void countup(Program& p);
// Prints the running totals.
void countrpt(Program& p);
// Undoes the current round.
void abandon(Program& p);

}  // namespace sift
