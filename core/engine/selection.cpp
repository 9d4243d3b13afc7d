#include "engine/selection.h"

#include "engine/program.h"

namespace sift {

void begin(Program& p) { p.key = 0x316E; }

}  // namespace sift
