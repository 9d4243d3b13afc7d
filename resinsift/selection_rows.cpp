#include "resinsift/profile.h"

namespace sift {

SelectionRows resinsift_selection() { return SelectionRows{}; }

}  // namespace sift
