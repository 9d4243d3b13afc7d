#include "alloysift/profile.h"

namespace sift {

InputRows alloysift_input() { return InputRows{}; }

}  // namespace sift
