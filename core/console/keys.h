// Key words: scan code in the high byte, character code in the low byte, as a
// PC keyboard reports them. Every screen compares whole key words.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sift {

using KeyCode = std::uint16_t;

namespace keys {
inline constexpr KeyCode Esc = 0x011B;
inline constexpr KeyCode Enter = 0x1C0D;
inline constexpr KeyCode Enter2 = 0x720D;  // keypad Enter
inline constexpr KeyCode Backspace = 0x0E08;
inline constexpr KeyCode Tab = 0x0F09;
inline constexpr KeyCode Space = 0x3920;
inline constexpr KeyCode F1 = 0x3B00;
inline constexpr KeyCode F2 = 0x3C00;
inline constexpr KeyCode F3 = 0x3D00;
inline constexpr KeyCode F4 = 0x3E00;
inline constexpr KeyCode F5 = 0x3F00;
inline constexpr KeyCode F6 = 0x4000;
inline constexpr KeyCode F7 = 0x4100;
inline constexpr KeyCode F8 = 0x4200;
inline constexpr KeyCode F9 = 0x4300;
inline constexpr KeyCode F10 = 0x4400;
inline constexpr KeyCode F11 = 0x8500;
inline constexpr KeyCode F12 = 0x8600;
inline constexpr KeyCode ShiftF1 = 0x5400;
inline constexpr KeyCode ShiftF2 = 0x5500;
inline constexpr KeyCode ShiftF3 = 0x5600;
inline constexpr KeyCode ShiftF4 = 0x5700;
inline constexpr KeyCode Home = 0x4700;
inline constexpr KeyCode Up = 0x4800;
inline constexpr KeyCode PageUp = 0x4900;
inline constexpr KeyCode Left = 0x4B00;
inline constexpr KeyCode Right = 0x4D00;
inline constexpr KeyCode End = 0x4F00;
inline constexpr KeyCode Down = 0x5000;
inline constexpr KeyCode PageDown = 0x5100;
inline constexpr KeyCode Insert = 0x5200;
inline constexpr KeyCode Del = 0x5300;
inline constexpr KeyCode KeypadDel = 0x532E;  // the Del key with Num Lock on
inline constexpr KeyCode CtrlC = 0x2E03;
}  // namespace keys

// US-keyboard scan code of a printable character (32..126), 0 for others.
std::uint8_t scancode(unsigned char c);

// The key word of a printable character typed on its own ("b" -> 0x3062).
// Other characters give their code with a zero scan code.
KeyCode charkey(unsigned char c);

// The key words of a letter held with Ctrl (Ctrl-B 0x3002) or Alt (Alt-B 0x3000).
KeyCode ctrlkey(char letter);
KeyCode altkey(char letter);

// Key words typing the text character by character (for scripts and tests).
std::vector<KeyCode> typed(std::string_view text);

// The character byte of a key word.
constexpr unsigned char keychar(KeyCode k) { return static_cast<unsigned char>(k & 0xFF); }

}  // namespace sift
