// Where the 80 x 25 screen goes in a terminal of any size.
#pragma once

#include <string>

namespace sift {

struct Placement {
  bool fits = false;   // the terminal has room for the whole screen
  int top = 0, left = 0;              // terminal cell (0-based) of the screen's top left
  int frame_rows = 0, frame_cols = 0;  // thickness of the border drawn around it
};

// The screen centred in a terminal of lines x cols, with a border frame of
// up to one row and two columns where the spare room allows.
Placement place(int lines, int cols);

// The one-line request shown while the terminal is too small, cut to cols.
std::string enlarge_request(int lines, int cols);

// A notice as one row of width cells: control characters become blanks, and
// a notice too long loses the middle, not its end (where a message says
// what went wrong).
std::string notice_row(const std::string& text, int width);

}  // namespace sift
