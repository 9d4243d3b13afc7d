#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_terminal.h"

namespace sift {
namespace {

struct ConsoleTest : ::testing::Test {
  ScriptedTerminal term;
  Console con{term};
};

// A line feed in coloured output keeps the column.
TEST_F(ConsoleTest, CwriteLineFeedKeepsColumn) {
  con.cwrite("abc\ndef");
  EXPECT_EQ(con.screen().row(1).substr(0, 3), "abc");
  EXPECT_EQ(con.screen().row(2).substr(0, 6), "   def");
}

}  // namespace
}  // namespace sift
