// The shared main: its arguments, and refusing to run without a terminal.
#include "app/app.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloysift/profile.h"

namespace sift {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome call(std::vector<std::string> args) {
  args.insert(args.begin(), "alloysift");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = program_main(alloysift_profile(), static_cast<int>(args.size()), argv.data());
  std::fflush(stdout);
  Outcome o{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return o;
}

// --help and --version answer on standard output and succeed; a wrong
// argument is an error with the usage on standard error, never a start.
TEST(AppMain, Arguments) {
  const Outcome help = call({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: alloysift [--help | --version]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("metals.dat"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Outcome version = call({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("alloysift ", 0), 0u) << version.out;
  EXPECT_GT(version.out.size(), std::string("alloysift \n").size());
  EXPECT_EQ(version.out.back(), '\n');

  struct Bad {
    std::vector<std::string> args;
    const char* named;
  };
  const Bad bad[] = {{{"--frobnicate"}, "'--frobnicate'"}, {{"metals.dat"}, "'metals.dat'"},
                     {{"--help", "extra"}, "'extra'"}, {{"--version", "--help"}, "'--help'"}};
  for (const Bad& b : bad) {
    const Outcome o = call(b.args);
    EXPECT_EQ(o.status, 2) << b.named;
    EXPECT_EQ(o.out, "") << b.named;
    EXPECT_NE(o.err.find(std::string("unknown argument ") + b.named), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("usage: alloysift"), std::string::npos) << o.err;
  }
}

// With standard input not a terminal the program says so and fails
// instead of taking over whatever terminal it can find.
TEST(AppMain, RefusesWithoutTerminal) {
  const int saved = dup(STDIN_FILENO);
  ASSERT_GE(saved, 0);
  const int null = open("/dev/null", O_RDONLY);
  ASSERT_GE(null, 0);
  dup2(null, STDIN_FILENO);
  close(null);
  const Outcome o = call({});
  dup2(saved, STDIN_FILENO);
  close(saved);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("must be a terminal"), std::string::npos) << o.err;
  EXPECT_EQ(o.out, "");
}

}  // namespace
}  // namespace sift
