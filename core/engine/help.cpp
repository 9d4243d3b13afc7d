#include "engine/help.h"

#include "engine/program.h"

namespace sift {

void helpwinopen(Program&) {}
void helpwinclose(Program&) {}
void showhelp(Program&, int) {}

}  // namespace sift
