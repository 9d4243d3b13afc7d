#include "resinsift/profile.h"

namespace sift {

InputRows resinsift_input() { return InputRows{}; }

}  // namespace sift
