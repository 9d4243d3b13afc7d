// Counting, reporting and undoing rounds of a selection. A record's standing
// after round t is read off its two masks against rondtot[t].
#pragma once

#include <cstdint>

#include "engine/selection_state.h"

namespace sift {

struct Program;

// The bit of the current round; 0 when tally is outside 0 .. 15.
std::uint16_t roundbit(const SelectionState& s);
// The mask of rounds 1 .. t; 0 when t is outside 0 .. 15.
std::int32_t roundmask(const SelectionState& s, int t);

// A hit in every round 1 .. t.
bool ishit(const SelectionState& s, int r, int t);
// A hit or a near miss in every round 1 .. t, and not a hit.
bool isnearmiss(const SelectionState& s, int r, int t);

// Recounts noofhits and noofnmisses for the current round.
void countup(Program& p);
// Prints the running totals as last counted.
void countrpt(Program& p);
// Undoes the current round and lowers tally (never below 0).
void abandon(Program& p);

}  // namespace sift
