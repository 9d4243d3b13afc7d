#include "console/keys.h"

#include <cctype>

namespace sift {

namespace {
// Scan codes of the US layout, indexed by character 32..126. Shifted
// symbols share the scan code of their key.
constexpr std::uint8_t kScan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0 1 2 3 4 5 6 7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A B C D E F G
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H I J K L M N O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P Q R S T U V W
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a b c d e f g
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h i j k l m n o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p q r s t u v w
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // x y z { | } ~
};
}  // namespace

std::uint8_t scancode(unsigned char c) { return c >= 32 && c <= 126 ? kScan[c - 32] : 0; }

KeyCode charkey(unsigned char c) {
  if (c == '\r') return keys::Enter;
  if (c == 27) return keys::Esc;
  if (c == 8) return keys::Backspace;
  if (c == '\t') return keys::Tab;
  return static_cast<KeyCode>(scancode(c) << 8 | c);
}

KeyCode ctrlkey(char letter) {
  auto c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter)));
  return static_cast<KeyCode>(scancode(c) << 8 | (c & 0x1F));
}

KeyCode altkey(char letter) {
  auto c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter)));
  return static_cast<KeyCode>(scancode(c) << 8);
}

std::vector<KeyCode> typed(std::string_view text) {
  std::vector<KeyCode> out;
  out.reserve(text.size());
  for (char c : text) out.push_back(charkey(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace sift
