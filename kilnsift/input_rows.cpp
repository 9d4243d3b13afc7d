// The ceramics program reads real numbers; its Esc key enters -1.
#include "kilnsift/profile.h"

namespace sift {

InputRows kilnsift_input() {
  return InputRows{
      .accept_from = 28,  // every printable character and the control characters 28 to 31
      .esc_key_gives_minus_one = true,
      .real_entry = true,
      .kept_limit_sets_intnumber = false,
      .cursor_back_to_entry_line = true,
      .line_break_after_pause = true,
      .txt_accept_from = 28,
      .txt_esc_ends_entry = false,
      .txt_pauses = true,
  };
}

}  // namespace sift
