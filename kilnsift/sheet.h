// The ceramics record sheet.
#pragma once

namespace sift {

struct Program;

namespace kilnsift {

// Writes the sheet of record p.i, labelled by p.hz, to p.fp and nothing else.
void showrec(Program& p);

}  // namespace kilnsift
}  // namespace sift
