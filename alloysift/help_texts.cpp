#include "alloysift/profile.h"

namespace sift {

HelpRows alloysift_help() { return HelpRows{}; }

}  // namespace sift
