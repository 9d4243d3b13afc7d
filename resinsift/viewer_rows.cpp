#include "resinsift/profile.h"

namespace sift {

ViewerRows resinsift_viewer() { return ViewerRows{}; }

}  // namespace sift
