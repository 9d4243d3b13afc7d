// What shows the screen model and supplies key words. The model is the
// truth; a terminal only draws it and reads keys.
#pragma once

#include <string>

#include "console/keys.h"
#include "console/screen.h"

namespace sift {

// Thrown by a terminal that has no more keys to give (a finished script) or
// that has been closed (hang-up, termination); the program then ends.
struct InputEnded {
  int status = 0;  // exit status the program should end with
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Brings the display up to date with the model.
  virtual void present(const Screen& screen) = 0;
  // Waits for one key and returns its key word; may throw InputEnded.
  virtual KeyCode readkey(const Screen& screen) = 0;
  // Drops keys typed ahead and not yet read.
  virtual void discard_typeahead() {}
  virtual void bell() {}
  // Waits the given time with the display up to date (the pause after an entry).
  virtual void pause(const Screen& screen, int milliseconds) = 0;
};

}  // namespace sift
