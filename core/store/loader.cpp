#include "store/loader.h"

namespace sift {

RecordStore load_records(const DatabaseProfile&, std::string_view, std::string source) {
  RecordStore s;
  s.source = std::move(source);
  return s;
}

RecordStore load_database(const DatabaseProfile& db, const std::string&) { return load_records(db, {}, ""); }

}  // namespace sift
