#include "engine/viewer.h"

#include "engine/program.h"

namespace sift {

void examination(Program&) {}
void index(Program&) {}

}  // namespace sift
