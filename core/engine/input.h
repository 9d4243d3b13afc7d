// Guarded entry of a number (safeinput) and of a short text (txtinput).
#pragma once

namespace sift {

struct Program;

// How a program's entries differ.
struct InputRows {
  // (filled in with the entry routines)
};

// Reads one number under the program's rules; see Program's entry protocol.
void safeinput(Program& p);
// Reads a short text into p.tat.
void txtinput(Program& p);

}  // namespace sift
