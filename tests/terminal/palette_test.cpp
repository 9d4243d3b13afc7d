// The PC colours as terminal colours.
#include <gtest/gtest.h>

#include "terminal/palette.h"

namespace sift {
namespace {

// The PC numbers its colours in another order than the terminal; each must
// come out as the colour of its name, bright ones bold where only 8 exist.
TEST(TerminalPalette, ColoursByName) {
  struct Case {
    int pc;
    const char* name;
    TerminalColour with16, with8;
  };
  const Case cases[] = {
      {0, "black", {0, false}, {0, false}},        {1, "blue", {4, false}, {4, false}},
      {2, "green", {2, false}, {2, false}},        {3, "cyan", {6, false}, {6, false}},
      {4, "red", {1, false}, {1, false}},          {5, "magenta", {5, false}, {5, false}},
      {6, "brown", {3, false}, {3, false}},        {7, "light grey", {7, false}, {7, false}},
      {8, "dark grey", {8, false}, {0, true}},     {9, "light blue", {12, false}, {4, true}},
      {11, "light cyan", {14, false}, {6, true}},  {12, "light red", {9, false}, {1, true}},
      {14, "yellow", {11, false}, {3, true}},      {15, "white", {15, false}, {7, true}},
  };
  for (const Case& t : cases) {
    const TerminalColour a = terminal_colour(t.pc, 256), b = terminal_colour(t.pc, 8);
    EXPECT_EQ(a.colour, t.with16.colour) << t.name;
    EXPECT_EQ(a.bold, t.with16.bold) << t.name;
    EXPECT_EQ(b.colour, t.with8.colour) << t.name;
    EXPECT_EQ(b.bold, t.with8.bold) << t.name;
  }
  EXPECT_EQ(terminal_background(9, 256), 12);  // the title screen's border
  EXPECT_EQ(terminal_background(9, 8), 4);
}

}  // namespace
}  // namespace sift
