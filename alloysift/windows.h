// The metals viewer's supplementary windows.
#pragma once

namespace sift {

struct Program;

// Forms of supply and standards of record p.i, in the help frame; the key
// that closes it is left in p.key.
void supplyform(Program& p);
// Milling feeds and speeds of record p.i, in the help frame; the key that
// closes it is left in p.key.
void milling(Program& p);

// The contents of the two windows, written into the open help frame.
void supplyfile(Program& p);
void millfile(Program& p);

}  // namespace sift
