#include "engine/rounds.h"

#include "engine/program.h"

namespace sift {

void countup(Program&) {}
void countrpt(Program&) {}
void abandon(Program&) {}

}  // namespace sift
