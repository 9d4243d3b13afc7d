#include "app/app.h"

namespace sift {

int program_main(const ProgramProfile&, int, char**) { return 0; }

}  // namespace sift
