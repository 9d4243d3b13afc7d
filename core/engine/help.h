// The framed help window and the help texts.
#pragma once

#include <string>
#include <vector>

namespace sift {

struct Program;

struct HelpRows {
  // (filled in with the help window)
};

void helpwinopen(Program& p);
void helpwinclose(Program& p);
// Opens the window, shows help text n (1 title screen, 2 record viewer,
// 3 selection options) and closes it on a key, which is left in p.key.
void showhelp(Program& p, int n);

}  // namespace sift
