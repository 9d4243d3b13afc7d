#include "alloysift/profile.h"

namespace sift {

ViewerRows alloysift_viewer() { return ViewerRows{}; }

}  // namespace sift
