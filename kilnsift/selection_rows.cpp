#include "kilnsift/profile.h"

namespace sift {

SelectionRows kilnsift_selection() { return SelectionRows{}; }

}  // namespace sift
