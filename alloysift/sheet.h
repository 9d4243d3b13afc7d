// The metals record sheet.
#pragma once

#include <string>

namespace sift {

struct Program;

namespace alloysift {

// Writes the sheet of record p.i, labelled by p.hz, to p.fp and nothing else.
void showrec(Program& p);

// The name of hardening condition code h; a code outside the table is named
// as unknown with its number.
std::string condition(const Program& p, int h);

}  // namespace alloysift
}  // namespace sift
