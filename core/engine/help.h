// The framed help window and the help texts.
#pragma once

#include <string>
#include <vector>

namespace sift {

struct Program;

// How a program's help window differs.
struct HelpRows {
  bool shows_title;             // p.prompt is written as the window's title, light cyan, row 5
  bool close_waits_and_clears;  // helpwinclose reads the closing key into p.key and clears
                                // the screen; otherwise the caller reads it and clears
  // Help texts 1 (title screen), 2 (record viewer), 3 (selection options),
  // each a list of pieces written in turn with coloured output, verbatim.
  std::vector<std::vector<std::string>> texts;
  // The title of the window shown in place of help by a program without
  // help texts of its own.
  std::string referral;
};

// Draws the frame over rows 2-25 in yellow with the closing hint on row 3,
// then leaves the window (4, 3, 76, 23) active in light blue with the
// cursor at the first text line.
void helpwinopen(Program& p);
// Restores the full screen in green (after the closing key, and cleared,
// when the profile says so).
void helpwinclose(Program& p);
// Writes help text n of the profile into the open window; nothing for a
// text the profile does not have.
void helpfile(Program& p, int n);
// A program without help of its own: a window whose title refers the user
// elsewhere, closed on one key, which is left in p.key.
void helpreferral(Program& p);
// Opens the window, shows help text n (1 title screen, 2 record viewer,
// 3 selection options) and closes it on a key, which is left in p.key.
void showhelp(Program& p, int n);

}  // namespace sift
