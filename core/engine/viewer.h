// The record viewer, the examination of a range of records and the index.
#pragma once

namespace sift {

struct Program;

// How a program's record viewer, examination and index differ.
struct ViewerRows {
  void (*showrec)(Program& p) = nullptr;  // writes the sheet of record p.i to p.fp
};

// Shows record p.i as a sheet and handles keys until one ends it.
void display(Program& p);
// Shows records p.store.start .. p.recend-1 in turn.
void allrecords(Program& p);

// Asks for a range of record numbers and shows those records.
void examination(Program& p);
// Prints an index of every record.
void index(Program& p);

}  // namespace sift
