#include "terminal/palette.h"

namespace sift {

namespace {
// ANSI number of PC colours 0..7: black, blue, green, cyan, red, magenta,
// brown (shown as yellow), light grey (white).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

TerminalColour terminal_colour(int pc, int colours) {
  pc &= 15;
  const int base = kAnsi[pc & 7];
  const bool bright = pc >= 8;
  if (!bright) return {base, false};
  if (colours >= 16) return {base + 8, false};
  return {base, true};
}

int terminal_background(int pc, int colours) {
  const TerminalColour c = terminal_colour(pc, colours);
  return c.colour;
}

}  // namespace sift
