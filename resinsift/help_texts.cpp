// The polymers program has no help texts of its own: its help window only
// refers the user to the metals program. Its windows show the caller's
// title, and their callers read the closing key and clear the screen.
#include "resinsift/profile.h"

namespace sift {

HelpRows resinsift_help() {
  return HelpRows{
      .shows_title = true,
      .close_waits_and_clears = false,
      .texts = {},
      .referral = "Please refer to alloysift for help on using the program",
  };
}

}  // namespace sift
