// Turns what a terminal sends into PC key words. Fed the characters and the
// curses key codes that a read returns, it recognises the escape prefixes
// (Alt-letter, and raw cursor and function-key sequences that curses passed
// through) and queues one key word per key. Input it cannot place is dropped.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace sift {

// A sequence that terminals send for F1..F4, Shift-F1..F4, End or Del and
// that a terminfo entry may not name, with the curses key code it stands
// for. The terminal teaches curses those its entry leaves free, so that a
// key still works when TERM and the terminal disagree; the decoder reads
// the same sequences the same way when they arrive undecoded.
struct ExtraSequence {
  const char* bytes;
  int curses_key;
};
const std::vector<ExtraSequence>& extra_sequences();

class KeyDecoder {
 public:
  // A character as read (Unicode; ESC starts a prefix).
  void feed_char(char32_t c);
  // A curses key code (KEY_F(1), KEY_DC ...); codes it does not know are dropped.
  void feed_key(int code);
  // A key that curses knows only by its terminfo name (keys beyond the
  // standard set: "kLFT5" Ctrl-Left, "kpADD" keypad plus ...).
  void feed_named(std::string_view name);
  // The escape delay passed with nothing more: a lone ESC is the Esc key,
  // and a sequence cut short is dropped.
  void idle();
  // True while an ESC or the start of a sequence waits for what follows.
  bool waiting() const { return state_ != State::Ground; }

  // The oldest key word decoded and not yet taken.
  std::optional<KeyCode> next();
  // Forgets keys not yet taken and any part of a sequence.
  void reset();

 private:
  enum class State { Ground, Esc, Csi, Ss3, LinuxF };

  void emit(KeyCode k) { out_.push_back(k); }
  void plain(char32_t c);
  void alt(char32_t c);
  void csi_final(char32_t final);
  void ss3_final(char32_t final);

  State state_ = State::Ground;
  std::string params_;  // parameters of a CSI sequence
  std::deque<KeyCode> out_;
};

}  // namespace sift
