// Where the screen goes in a terminal of any size.
#include <gtest/gtest.h>

#include <string>

#include "terminal/layout.h"

namespace sift {
namespace {

// The screen sits centred with a frame only where there is room on both
// sides; a terminal too small gets the request, cut to its width.
TEST(TerminalLayout, Placement) {
  struct Case {
    int lines, cols;
    bool fits;
    int top, left, frame_rows, frame_cols;
  };
  const Case cases[] = {
      {25, 80, true, 0, 0, 0, 0},   {26, 81, true, 0, 0, 0, 0},  {27, 84, true, 1, 2, 1, 2},
      {27, 82, true, 1, 1, 1, 1},   {40, 200, true, 7, 60, 1, 2}, {24, 80, false, 0, 0, 0, 0},
      {25, 79, false, 0, 0, 0, 0},
  };
  for (const Case& t : cases) {
    const Placement p = place(t.lines, t.cols);
    const std::string at = std::to_string(t.lines) + "x" + std::to_string(t.cols);
    EXPECT_EQ(p.fits, t.fits) << at;
    if (!t.fits) continue;
    EXPECT_EQ(p.top, t.top) << at;
    EXPECT_EQ(p.left, t.left) << at;
    EXPECT_EQ(p.frame_rows, t.frame_rows) << at;
    EXPECT_EQ(p.frame_cols, t.frame_cols) << at;
  }
  EXPECT_EQ(enlarge_request(24, 80), "Please enlarge the terminal to 80 x 25 (it is 80 x 24)");
  EXPECT_EQ(enlarge_request(5, 12).size(), 12u);
  EXPECT_EQ(enlarge_request(0, 0), "");
}

// A printer message longer than the row keeps its start and its reason at
// the end; a line break inside it must not break the row.
TEST(TerminalLayout, NoticeRow) {
  EXPECT_EQ(notice_row("short", 8), "short   ");
  EXPECT_EQ(notice_row("two\nlines\r", 12), "two lines   ");
  const std::string long_one = "Printer: cannot open /a/very/long/path/that/goes/on/and/on/and/on/printout: No such file or directory";
  const std::string row = notice_row(long_one, 80);
  EXPECT_EQ(row.size(), 80u);
  EXPECT_EQ(row.substr(0, 26), "Printer: cannot open /a/ve");
  EXPECT_NE(row.find("..."), std::string::npos) << row;
  EXPECT_EQ(row.substr(80 - 25), "No such file or directory") << row;
  EXPECT_EQ(notice_row("abcdef", 3), "abc");
  EXPECT_EQ(notice_row("anything", 0), "");
}

}  // namespace
}  // namespace sift
