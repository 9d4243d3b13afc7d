// The record viewer, the examination of a range of records and the index.
#pragma once

namespace sift {

struct Program;

// How a program's record viewer, examination and index differ.
struct ViewerRows {
  void (*showrec)(Program& p) = nullptr;  // writes the sheet of record p.i to p.fp
};

// Asks for a range of record numbers and shows those records.
void examination(Program& p);
// Prints an index of every record.
void index(Program& p);

}  // namespace sift
