// The polymers viewer's windows: processing methods, additives, chemical
// resistance. From each, F2, F3 and F4 open the other two; any other key
// (the open window's own among them) returns to the viewer.
#pragma once

#include "console/keys.h"

namespace sift {

struct Program;

namespace resinsift {

enum class Window { None, Processes, Fillers, Chemicals };

// The window that key opens from the open window; None returns to the viewer.
Window switchto(Window open, KeyCode key);

// Shows one window of record p.i in the help frame, reads the closing key
// into p.key and restores the full screen (not cleared).
void showwindow(Program& p, Window w);

// Shows window w, then each window the closing keys switch to, one at a
// time, until a key returns to the viewer; that key is left in p.key.
void windowchain(Program& p, Window w);

}  // namespace resinsift

// The viewer's entries to the chain of windows.
void processes(Program& p);
void fillers(Program& p);
void chemicals(Program& p);

}  // namespace sift
