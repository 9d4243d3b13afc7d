// The three data-file formats siftcheck knows: each program's record layout
// and name tables, and what its lines hold beyond that layout.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "alloysift/profile.h"
#include "kilnsift/profile.h"
#include "resinsift/profile.h"
#include "store/check.h"

namespace sift {

struct DataFormat {
  std::string_view word;    // found in the base name of a file of this format: "metal"
  std::string_view option;  // the option that names the format: "--metals"
  const DatabaseProfile& db;
  CheckRules rules;
};

inline const std::vector<DataFormat>& data_formats() {
  static const std::vector<DataFormat> formats = [] {
    const DatabaseProfile& metals = alloysift_profile().db;
    const DatabaseProfile& polymers = resinsift_profile().db;
    const DatabaseProfile& ceramics = kilnsift_profile().db;
    const auto bits = [](const std::vector<std::string>& table) { return static_cast<int>(table.size()); };
    return std::vector<DataFormat>{
        // Milling codes in field 22, forms of supply in field 23.
        {"metal", "--metals", metals, CheckRules{.milling_member = 22, .supply_member = 23}},
        // Columns 20 ... 23 are bit sets over the name tables.
        {"polymer", "--polymers", polymers,
         CheckRules{.bitsets = {{20, bits(polymers.process), "processing methods"},
                                {21, bits(polymers.filler), "additives"},
                                {22, bits(polymers.chemical), "chemicals"},
                                {23, bits(polymers.chemical), "chemicals"}}}},
        {"ceramic", "--ceramics", ceramics, CheckRules{}},
    };
  }();
  return formats;
}

// The format whose word the base name of path holds, in any case; null when
// it holds none of the words, or more than one.
inline const DataFormat* format_of_name(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const DataFormat* found = nullptr;
  for (const DataFormat& f : data_formats()) {
    if (base.find(f.word) == std::string::npos) continue;
    if (found) return nullptr;
    found = &f;
  }
  return found;
}

}  // namespace sift
