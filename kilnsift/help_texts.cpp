#include "kilnsift/profile.h"

namespace sift {

HelpRows kilnsift_help() { return HelpRows{}; }

}  // namespace sift
