// The real terminal: draws the screen model with ncurses and reads keys as
// PC key words.
#pragma once

#include "console/terminal.h"

namespace sift {

class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  void present(const Screen& screen) override;
  KeyCode readkey(const Screen& screen) override;
  void pause(const Screen& screen, int milliseconds) override;
};

}  // namespace sift
