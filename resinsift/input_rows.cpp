// The polymers program reads real numbers; the cursor is left on the line
// below an entry.
#include "resinsift/profile.h"

namespace sift {

InputRows resinsift_input() {
  return InputRows{
      .accept_from = 29,  // every printable character and the control characters 29 to 31
      .esc_key_gives_minus_one = false,
      .real_entry = true,
      .kept_limit_sets_intnumber = true,
      .cursor_back_to_entry_line = false,
      .line_break_after_pause = false,
      .txt_accept_from = 32,
      .txt_esc_ends_entry = true,
      .txt_pauses = false,
  };
}

}  // namespace sift
