#include "kilnsift/profile.h"

namespace sift {

ViewerRows kilnsift_viewer() { return ViewerRows{}; }

}  // namespace sift
