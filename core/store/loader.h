// Reading a data file into a RecordStore, with every fault it holds noted
// by line number rather than trusted.
#pragma once

#include <string>
#include <string_view>

#include "store/schema.h"
#include "store/store.h"

namespace sift {

// Parses the bytes of a data file laid out as the profile says. Never fails:
// what cannot be read is left empty and noted in store.faults.
RecordStore load_records(const DatabaseProfile& db, std::string_view bytes, std::string source);

// Reads the profile's data file from the folder, or the built-in copy when
// there is no such file (store.source is then "").
RecordStore load_database(const DatabaseProfile& db, const std::string& folder);

}  // namespace sift
