// The text entry on arbitrary key streams: the first byte picks the program,
// the rest are keys, entered one text after another.
#include "engine/input.h"
#include "fuzz_support.h"

using namespace sift;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  fuzz::Rig rig(fuzz::pick(data[0]));
  Program& p = rig.p;
  const InputRows& r = p.prof.input;
  rig.term.on_readkey = [&](const Screen& s) {
    const std::string why = soak::screenfault(s, false);
    if (!why.empty()) fuzz::fail(why);
  };
  rig.term.push(soak::bytekeys(data + 1, size - 1, 4096));
  try {
    for (;;) {
      txtinput(p);
      if (p.tat.size() > 51) fuzz::fail("text of " + std::to_string(p.tat.size()) + " characters");
      for (char ch : p.tat) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < r.txt_accept_from || c > 126) fuzz::fail("character " + std::to_string(c) + " taken");
      }
    }
  } catch (const InputEnded&) {
  }
  fuzz::finalcheck(rig);
  return 0;
}
