// The metals viewer's supplementary windows.
#pragma once

namespace sift {

struct Program;

// Forms of supply and standards of record p.i.
void supplyform(Program& p);
// Milling feeds and speeds of record p.i.
void milling(Program& p);

}  // namespace sift
