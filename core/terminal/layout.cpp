#include "terminal/layout.h"

#include <algorithm>

#include "console/format.h"
#include "console/screen.h"

namespace sift {

Placement place(int lines, int cols) {
  Placement p;
  p.fits = lines >= kRows && cols >= kColumns;
  if (!p.fits) return p;
  p.top = (lines - kRows) / 2;
  p.left = (cols - kColumns) / 2;
  p.frame_rows = std::min({p.top, lines - kRows - p.top, 1});
  p.frame_cols = std::min({p.left, cols - kColumns - p.left, 2});
  return p;
}

std::string enlarge_request(int lines, int cols) {
  std::string text = strf("Please enlarge the terminal to %d x %d (it is %d x %d)", kColumns, kRows,
                          std::max(cols, 0), std::max(lines, 0));
  if (cols < static_cast<int>(text.size())) text.resize(static_cast<std::size_t>(std::max(cols, 0)));
  return text;
}

}  // namespace sift
