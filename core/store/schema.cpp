#include "store/schema.h"

#include <algorithm>

namespace sift {

bool DatabaseProfile::is_keyword(int f) const {
  return std::find(keyword_fields.begin(), keyword_fields.end(), f) != keyword_fields.end();
}

int DatabaseProfile::second_column(int f) const {
  for (const Pair& p : paired_fields)
    if (p.field == f) return p.second_column;
  return -1;
}

}  // namespace sift
