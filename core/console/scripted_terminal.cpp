#include "console/scripted_terminal.h"

namespace sift {

KeyCode ScriptedTerminal::readkey(const Screen& screen) {
  if (on_readkey) on_readkey(screen);
  if (keys_.empty()) throw InputEnded{0};
  ++reads;
  KeyCode k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace sift
