// How the 16 PC text colours are shown on a terminal: each as the terminal
// colour of the same name on black. Terminal colours are the ANSI numbers
// (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white;
// 8..15 their bright forms), which is not the PC order.
#pragma once

namespace sift {

struct TerminalColour {
  int colour;  // ANSI colour number
  bool bold;   // brightness asked for with bold (terminals of 8 colours)
};

// PC colour 0..15 (taken modulo 16) on a terminal offering `colours` colours.
TerminalColour terminal_colour(int pc, int colours);

// The colour of the border frame, drawn as a background: bright forms
// only where the terminal has 16 colours.
int terminal_background(int pc, int colours);

}  // namespace sift
