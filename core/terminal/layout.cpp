#include "terminal/layout.h"

#include <algorithm>
#include <string_view>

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

std::string notice_row(const std::string& text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  std::string row = text;
  for (char& c : row)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  if (row.size() > w) {
    constexpr std::string_view kGap = "...";
    const std::size_t head = w / 3;
    if (w <= head + kGap.size()) return row.substr(0, w);
    const std::size_t tail = w - head - kGap.size();
    row = row.substr(0, head) + std::string(kGap) + row.substr(row.size() - tail);
  }
  row.resize(w, ' ');
  return row;
}

}  // namespace sift
