// A close reading of a data file: every fault the loader notes, and the
// faults it lets pass because the programs read past them (a value with
// junk after it, a mark outside the legend, a coded line that will not
// decode, records beyond the header's count).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/schema.h"
#include "store/store.h"

namespace sift {

// What a data file holds beyond the layout of its lines: which text members
// follow a grammar of their own and which columns are bit sets.
struct CheckRules {
  int milling_member = -1;  // text member holding 40 milling code letters, or -1
  int supply_member = -1;   // text member holding the forms-of-supply entries, or -1
  struct BitSet {
    int column;
    int bits;           // bits 0 .. bits-1 have names
    std::string table;  // what the names are, for the message: "processing methods"
  };
  std::vector<BitSet> bitsets;
};

// The quality marks the title screens explain; a blank shows no mark.
inline constexpr std::string_view kLegendMarks = "+<>~?! ";

// Every fault of the file, in line order. Faults of the whole file have line 0.
std::vector<LoadFault> check_data(const DatabaseProfile& db, const CheckRules& rules, std::string_view bytes);

// What is wrong with a milling line or a forms-of-supply line, its line end
// dropped; empty when it is sound.
std::vector<std::string> milling_faults(std::string_view line);
std::vector<std::string> supply_faults(std::string_view line);

}  // namespace sift
