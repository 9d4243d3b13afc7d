#include "kilnsift/profile.h"

namespace sift {

InputRows kilnsift_input() { return InputRows{}; }

}  // namespace sift
