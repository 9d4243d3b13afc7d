#include "resinsift/profile.h"

namespace sift {

HelpRows resinsift_help() { return HelpRows{}; }

}  // namespace sift
