#include "terminal/ncurses_terminal.h"

namespace sift {

NcursesTerminal::NcursesTerminal() = default;
NcursesTerminal::~NcursesTerminal() = default;
void NcursesTerminal::present(const Screen&) {}
KeyCode NcursesTerminal::readkey(const Screen&) { throw InputEnded{0}; }
void NcursesTerminal::pause(const Screen&, int) {}

}  // namespace sift
