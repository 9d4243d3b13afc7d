#include "terminal/key_decoder.h"

#include <curses.h>

#include <array>
#include <string_view>

#include "terminal/cp437.h"

namespace sift {

namespace {

enum Mod { None, Shift, Ctrl, Alt };

// Function keys F1..F12: plain, with Shift, with Ctrl, with Alt.
constexpr KeyCode kFn[12][4] = {
    {0x3B00, 0x5400, 0x5E00, 0x6800}, {0x3C00, 0x5500, 0x5F00, 0x6900},
    {0x3D00, 0x5600, 0x6000, 0x6A00}, {0x3E00, 0x5700, 0x6100, 0x6B00},
    {0x3F00, 0x5800, 0x6200, 0x6C00}, {0x4000, 0x5900, 0x6300, 0x6D00},
    {0x4100, 0x5A00, 0x6400, 0x6E00}, {0x4200, 0x5B00, 0x6500, 0x6F00},
    {0x4300, 0x5C00, 0x6600, 0x7000}, {0x4400, 0x5D00, 0x6700, 0x7100},
    {0x8500, 0x8700, 0x8900, 0x8B00}, {0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The cursor block: plain (Shift gives the same), with Ctrl, with Alt.
enum Nav { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, NavCount };
constexpr KeyCode kNav[NavCount][3] = {
    {0x4800, 0x8D00, 0x9800}, {0x5000, 0x9100, 0xA000}, {0x4B00, 0x7300, 0x9B00},
    {0x4D00, 0x7400, 0x9D00}, {0x4700, 0x7700, 0x9700}, {0x4F00, 0x7500, 0x9F00},
    {0x4900, 0x8400, 0x9900}, {0x5100, 0x7600, 0xA100}, {0x5200, 0x9200, 0xA200},
    {0x5300, 0x9300, 0xA300},
};

KeyCode fn(int n, Mod m) { return n >= 1 && n <= 12 ? kFn[n - 1][m] : 0; }

KeyCode nav(Nav n, Mod m) {
  if (m == Ctrl) return kNav[n][1];
  if (m == Alt) return kNav[n][2];
  return kNav[n][0];
}

// The keypad with Num Lock on: digits and signs with the keypad's scan codes.
KeyCode keypad(char c) {
  switch (c) {
    case '7': return 0x4737;
    case '8': return 0x4838;
    case '9': return 0x4939;
    case '4': return 0x4B34;
    case '5': return 0x4C35;
    case '6': return 0x4D36;
    case '1': return 0x4F31;
    case '2': return 0x5032;
    case '3': return 0x5133;
    case '0': return 0x5230;
    case '.': return keys::KeypadDel;
    case '+': return 0x4E2B;
    case '-': return 0x4A2D;
    case '*': return 0x372A;
    case '/': return 0x352F;
    case ',': return 0x332C;
    default: return 0;
  }
}

// The modifier parameter of xterm-style sequences and key names:
// 2 Shift, 3 Alt, 4 Shift-Alt, 5 Ctrl, 6..8 Ctrl with others.
Mod modifier(int m) {
  if (m == 2) return Shift;
  if (m == 3 || m == 4) return Alt;
  if (m >= 5 && m <= 8) return Ctrl;
  return None;
}

// Parameters "a;b" of a CSI sequence; false when they are not plain numbers.
bool numbers(std::string_view s, int& a, int& b) {
  a = 1;
  b = 1;
  int* target = &a;
  bool any = false;
  int count = 0;
  for (char c : s) {
    if (c == ';') {
      if (++count > 1) return false;
      if (!any) *target = 1;
      target = &b;
      any = false;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (!any) *target = 0;
    any = true;
    *target = *target * 10 + (c - '0');
    if (*target > 999) return false;
  }
  return true;
}

constexpr std::size_t kLongestSequence = 16;

}  // namespace

std::optional<KeyCode> KeyDecoder::next() {
  if (out_.empty()) return std::nullopt;
  KeyCode k = out_.front();
  out_.pop_front();
  return k;
}

void KeyDecoder::reset() {
  out_.clear();
  params_.clear();
  state_ = State::Ground;
}

void KeyDecoder::plain(char32_t c) {
  switch (c) {
    case '\r':
    case '\n': emit(keys::Enter); return;
    case 8:
    case 127: emit(keys::Backspace); return;
    case '\t': emit(keys::Tab); return;
    case 0: emit(0x0300); return;  // Ctrl-@
    case 28: emit(0x2B1C); return;  // Ctrl-backslash
    case 29: emit(0x1B1D); return;  // Ctrl-]
    case 30: emit(0x071E); return;  // Ctrl-^
    case 31: emit(0x0C1F); return;  // Ctrl-_
    default: break;
  }
  if (c >= 1 && c <= 26) {
    emit(ctrlkey(static_cast<char>('a' + c - 1)));
  } else if (c >= 32 && c <= 126) {
    emit(charkey(static_cast<unsigned char>(c)));
  } else {
    int b = unicode_to_cp437(c);
    if (b >= 0) emit(static_cast<KeyCode>(b));
  }
}

void KeyDecoder::alt(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    emit(altkey(static_cast<char>(c)));
  } else if (c >= '1' && c <= '9') {
    emit(static_cast<KeyCode>((0x78 + (c - '1')) << 8));
  } else if (c == '0') {
    emit(0x8100);
  } else if (c == '-') {
    emit(0x8200);
  } else if (c == '=') {
    emit(0x8300);
  } else if (c >= 32 && c <= 126) {
    emit(static_cast<KeyCode>(scancode(static_cast<unsigned char>(c)) << 8));
  } else if (c == '\r' || c == '\n') {
    emit(0x1C00);
  } else if (c == 8 || c == 127) {
    emit(0x0E00);
  } else if (c == '\t') {
    emit(0xA500);
  } else {
    emit(keys::Esc);
    plain(c);
  }
}

void KeyDecoder::feed_char(char32_t c) {
  switch (state_) {
    case State::Ground:
      if (c == 27)
        state_ = State::Esc;
      else
        plain(c);
      return;

    case State::Esc:
      if (c == 27) {
        emit(keys::Esc);  // the first of two ESCs was a key of its own
        return;
      }
      state_ = State::Ground;
      if (c == '[') {
        state_ = State::Csi;
        params_.clear();
      } else if (c == 'O') {
        state_ = State::Ss3;
      } else {
        alt(c);
      }
      return;

    case State::Csi:
      if (c == '[' && params_.empty()) {
        state_ = State::LinuxF;
      } else if (c >= 0x20 && c <= 0x3F) {
        if (params_.size() < kLongestSequence) params_.push_back(static_cast<char>(c));
        else params_.assign(kLongestSequence + 1, '?');  // too long: dropped at its end
      } else if (c >= 0x40 && c <= 0x7E) {
        state_ = State::Ground;
        csi_final(c);
      } else {
        state_ = State::Ground;  // not a sequence after all
        feed_char(c);
      }
      return;

    case State::Ss3:
      state_ = State::Ground;
      if (c >= 0x40 && c <= 0x7E)
        ss3_final(c);
      else
        feed_char(c);
      return;

    case State::LinuxF:
      state_ = State::Ground;
      if (c >= 'A' && c <= 'E')
        emit(fn(static_cast<int>(c - 'A') + 1, None));
      else if (c < 0x40 || c > 0x7E)
        feed_char(c);
      return;
  }
}

void KeyDecoder::csi_final(char32_t f) {
  int a = 1, b = 1;
  if (!numbers(params_, a, b)) return;
  const Mod m = modifier(b);
  switch (f) {
    case 'A': emit(nav(Up, m)); return;
    case 'B': emit(nav(Down, m)); return;
    case 'C': emit(nav(Right, m)); return;
    case 'D': emit(nav(Left, m)); return;
    case 'H': emit(nav(Home, m)); return;
    case 'F': emit(nav(End, m)); return;
    case 'P': emit(fn(1, m)); return;
    case 'Q': emit(fn(2, m)); return;
    case 'R': emit(fn(3, m)); return;
    case 'S': emit(fn(4, m)); return;
    case 'Z': emit(0x0F00); return;  // Shift-Tab
    case '~': break;
    default: return;
  }
  switch (a) {
    case 1:
    case 7: emit(nav(Home, m)); return;
    case 2: emit(nav(Ins, m)); return;
    case 3: emit(nav(Del, m)); return;
    case 4:
    case 8: emit(nav(End, m)); return;
    case 5: emit(nav(PgUp, m)); return;
    case 6: emit(nav(PgDn, m)); return;
    default: break;
  }
  // The shifted F1..F4 of the VT220 layout and the Linux console (F13..F16
  // there); only unmodified, since a modifier on top has no PC key word.
  if (b == 1) {
    switch (a) {
      case 25: emit(keys::ShiftF1); return;
      case 26: emit(keys::ShiftF2); return;
      case 28: emit(keys::ShiftF3); return;
      case 29: emit(keys::ShiftF4); return;
      default: break;
    }
  }
  // F1..F5 are 11..15, F6..F10 17..21, F11 and F12 23 and 24.
  int n = 0;
  if (a >= 11 && a <= 15) n = a - 10;
  else if (a >= 17 && a <= 21) n = a - 11;
  else if (a == 23 || a == 24) n = a - 12;
  if (n) emit(fn(n, m));
}

void KeyDecoder::ss3_final(char32_t f) {
  switch (f) {
    case 'A': emit(keys::Up); return;
    case 'B': emit(keys::Down); return;
    case 'C': emit(keys::Right); return;
    case 'D': emit(keys::Left); return;
    case 'H': emit(keys::Home); return;
    case 'F': emit(keys::End); return;
    case 'P': emit(keys::F1); return;
    case 'Q': emit(keys::F2); return;
    case 'R': emit(keys::F3); return;
    case 'S': emit(keys::F4); return;
    case 'M': emit(keys::Enter2); return;
    default: break;
  }
  // The keypad in application mode: ESC O j..y for * + , - . / 0..9.
  static constexpr std::string_view kPad = "*+,-./0123456789";
  if (f >= 'j' && f <= 'y')
    if (KeyCode k = keypad(kPad[f - 'j'])) emit(k);
}

void KeyDecoder::idle() {
  switch (state_) {
    case State::Esc: emit(keys::Esc); break;
    case State::Csi:
      if (params_.empty()) emit(altkey('['));
      break;
    case State::Ss3: emit(altkey('o')); break;
    default: break;
  }
  state_ = State::Ground;
  params_.clear();
}

void KeyDecoder::feed_key(int code) {
  // A key code ends whatever prefix was waiting: an ESC stands for itself.
  if (state_ == State::Esc) emit(keys::Esc);
  state_ = State::Ground;
  params_.clear();

  if (code >= KEY_F(1) && code <= KEY_F(60)) {
    // xterm-like terminals report modified function keys as F13 and up:
    // twelve with Shift, twelve with Ctrl, twelve with both, twelve with Alt.
    const int n = code - KEY_F(0);
    static constexpr Mod kBank[5] = {None, Shift, Ctrl, Ctrl, Alt};
    emit(fn((n - 1) % 12 + 1, kBank[(n - 1) / 12]));
    return;
  }
  switch (code) {
    case KEY_UP:
    case KEY_SR: emit(keys::Up); return;
    case KEY_DOWN:
    case KEY_SF: emit(keys::Down); return;
    case KEY_LEFT:
    case KEY_SLEFT: emit(keys::Left); return;
    case KEY_RIGHT:
    case KEY_SRIGHT: emit(keys::Right); return;
    case KEY_HOME:
    case KEY_SHOME: emit(keys::Home); return;
    case KEY_END:
    case KEY_SEND: emit(keys::End); return;
    case KEY_PPAGE:
    case KEY_SPREVIOUS: emit(keys::PageUp); return;
    case KEY_NPAGE:
    case KEY_SNEXT: emit(keys::PageDown); return;
    case KEY_IC:
    case KEY_SIC: emit(keys::Insert); return;
    case KEY_DC:
    case KEY_SDC: emit(keys::Del); return;
    case KEY_BACKSPACE: emit(keys::Backspace); return;
    case KEY_ENTER: emit(keys::Enter2); return;
    case KEY_BTAB: emit(0x0F00); return;
    // The corner and centre keys of the keypad come with Num Lock on.
    case KEY_A1: emit(keypad('7')); return;
    case KEY_A3: emit(keypad('9')); return;
    case KEY_B2: emit(keypad('5')); return;
    case KEY_C1: emit(keypad('1')); return;
    case KEY_C3: emit(keypad('3')); return;
    default: return;
  }
}

void KeyDecoder::feed_named(std::string_view name) {
  feed_key(-1);  // ends any prefix, emits nothing itself
  struct Pad {
    std::string_view name;
    char c;
  };
  static constexpr Pad kPads[] = {{"kpADD", '+'}, {"kpSUB", '-'}, {"kpMUL", '*'}, {"kpDIV", '/'},
                                  {"kpDOT", '.'}, {"kpCMA", ','}, {"kpZRO", '0'}};
  for (const Pad& p : kPads)
    if (name == p.name) {
      emit(keypad(p.c));
      return;
    }
  // Cursor keys with a modifier: "kUP5", "kDC3" ...
  struct Named {
    std::string_view stem;
    Nav key;
  };
  static constexpr Named kNames[] = {{"kUP", Up},   {"kDN", Down},  {"kLFT", Left}, {"kRIT", Right},
                                     {"kHOM", Home}, {"kEND", End},  {"kPRV", PgUp}, {"kNXT", PgDn},
                                     {"kIC", Ins},   {"kDC", Del}};
  if (name.size() < 2) return;
  const char digit = name.back();
  if (digit < '2' || digit > '8') return;
  const std::string_view stem = name.substr(0, name.size() - 1);
  for (const Named& n : kNames)
    if (stem == n.stem) {
      emit(nav(n.key, modifier(digit - '0')));
      return;
    }
}

const std::vector<ExtraSequence>& extra_sequences() {
  static const std::vector<ExtraSequence> table = {
      // F1..F4: VT100 and xterm, VT220 / PuTTY / rxvt, the Linux console.
      {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
      {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
      {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},  {"\033[[D", KEY_F(4)},
      // Shift-F1..F4, which curses numbers F13..F16: xterm, then VT220.
      {"\033[1;2P", KEY_F(13)}, {"\033[1;2Q", KEY_F(14)}, {"\033[1;2R", KEY_F(15)}, {"\033[1;2S", KEY_F(16)},
      {"\033[25~", KEY_F(13)},  {"\033[26~", KEY_F(14)},  {"\033[28~", KEY_F(15)},  {"\033[29~", KEY_F(16)},
      {"\033[4~", KEY_END},     {"\033[F", KEY_END},      {"\033OF", KEY_END},      {"\033[8~", KEY_END},
      {"\033[3~", KEY_DC},
  };
  return table;
}

}  // namespace sift
