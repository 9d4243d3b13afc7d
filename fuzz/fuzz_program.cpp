// A whole program on its bundled database, driven by arbitrary key streams:
// the first byte picks the program, the rest are keys (at most 20000). The
// selection state and the screen are checked before every key.
#include "engine/shell.h"
#include "fuzz_support.h"

using namespace sift;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  fuzz::Rig rig(fuzz::pick(data[0]));
  fuzz::watch(rig);
  const std::vector<KeyCode> keys = soak::bytekeys(data + 1, size - 1, 20000);
  rig.term.push(keys);
  try {
    const int status = run(rig.p);
    if (status != 0) fuzz::fail("exit status " + std::to_string(status));
    const std::size_t read = keys.size() - rig.term.pending();
    if (read == 0 || keys[read - 1] != keys::CtrlC) fuzz::fail("the program ended on a key other than Ctrl-C");
  } catch (const InputEnded&) {
  }
  fuzz::finalcheck(rig);
  return 0;
}
