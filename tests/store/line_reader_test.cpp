#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/line_reader.h"

namespace sift {
namespace {

struct ReadCase {
  const char* name;
  std::string bytes;
  int limit;
  std::vector<std::string> lines;  // every line the reader gives, in order
  std::vector<int> fault_lines;    // line numbers of the faults noted
};

// Lost or kept CRs, a missing or extra line end, a long line that shifts the next, a NUL that cuts a line.
TEST(LineReader, ReadsLinesWithinTheirLimit) {
  const std::vector<ReadCase> cases = {
      {"LF", "abc\nde\n", 10, {"abc\n", "de\n"}, {}},
      {"CR LF", "abc\r\nde\r\n", 10, {"abc\n", "de\n"}, {}},
      {"CR CR LF", "abc\r\r\n", 10, {"abc\n"}, {}},
      {"empty lines", "\n\nx\n", 10, {"\n", "\n", "x\n"}, {}},
      {"exactly limit-1", "abcd\nxy\n", 5, {"abcd\n", "xy\n"}, {}},
      {"longer than limit-1", "abcdefg\nxy\n", 5, {"abcd\n", "xy\n"}, {1}},
      {"long CR LF line", "abcdefg\r\nxy\r\n", 5, {"abcd\n", "xy\n"}, {1}},
      {"last line without end", "abc\nxy", 10, {"abc\n", "xy"}, {}},
      {"long last line without end", "abcdefg", 5, {"abcd\n"}, {1}},
      {"CR at the very end", "abc\nxy\r", 10, {"abc\n", "xy\n"}, {}},
      {"CR-only file", "a\rbc\r\rd", 10, {"a\n", "bc\n", "\n", "d"}, {}},
      {"lone CR in an LF file stays", "a\rb\n", 10, {"a\rb\n"}, {}},
      {"NUL read as a space", std::string("a\0b\nc\n", 6), 10, {"a b\n", "c\n"}, {1}},
      {"nothing at all", "", 10, {}, {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LoadFault> faults;
    LineReader in(c.bytes, faults);
    std::vector<std::string> got;
    std::string line;
    while (in.read(c.limit, line)) got.push_back(line);
    EXPECT_EQ(got, c.lines);
    EXPECT_TRUE(line.empty());
    std::vector<int> fault_lines;
    for (const LoadFault& f : faults) fault_lines.push_back(f.line);
    EXPECT_EQ(fault_lines, c.fault_lines);
  }
}

// A cut line's fault names its line and limit, and the lines after it keep their numbers.
TEST(LineReader, LongLineFaultNamesLineAndLimit) {
  std::vector<LoadFault> faults;
  LineReader in("ok\n0123456789012345678901234567890123456789XYZ\nnext\n", faults);
  std::string line;
  ASSERT_TRUE(in.read(41, line));
  ASSERT_TRUE(in.read(41, line));
  EXPECT_EQ(line, "0123456789012345678901234567890123456789\n");
  ASSERT_TRUE(in.read(41, line));
  EXPECT_EQ(line, "next\n");
  EXPECT_EQ(in.line(), 3);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].line, 2);
  EXPECT_EQ(faults[0].what, "line longer than 40 characters; the rest is skipped");
}

// A short limit on one read must not cut the next line.
TEST(LineReader, LimitAppliesPerRead) {
  std::vector<LoadFault> faults;
  LineReader in("+12345678\n+12345678\n", faults);
  std::string line;
  ASSERT_TRUE(in.read(7, line));
  EXPECT_EQ(line, "+12345\n");
  ASSERT_TRUE(in.read(11, line));
  EXPECT_EQ(line, "+12345678\n");
  EXPECT_FALSE(in.read(11, line));
  EXPECT_EQ(in.line(), 2);
}

}  // namespace
}  // namespace sift
