#include "engine/input.h"

#include "engine/program.h"

namespace sift {

void safeinput(Program&) {}
void txtinput(Program&) {}

}  // namespace sift
