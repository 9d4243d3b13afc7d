#include "alloysift/windows.h"

#include "engine/program.h"

namespace sift {

void supplyform(Program&) {}
void milling(Program&) {}

}  // namespace sift
