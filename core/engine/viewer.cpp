#include "engine/viewer.h"

#include "engine/program.h"

namespace sift {

void display(Program&) {}
void allrecords(Program&) {}
void examination(Program&) {}
void index(Program&) {}

}  // namespace sift
