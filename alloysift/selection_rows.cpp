#include "alloysift/profile.h"

namespace sift {

SelectionRows alloysift_selection() { return SelectionRows{}; }

}  // namespace sift
