// Runs a whole program against the scripted terminal and a memory printer:
// keys in; screens, rows, colours and printed bytes out.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/scripted_terminal.h"
#include "engine/program.h"
#include "printer/printer.h"

namespace sift::test {

// A scratch folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a file into the folder and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// The text of a file in tests/fixtures.
std::string fixture(const std::string& name);

struct Session {
  explicit Session(const ProgramProfile& profile);

  ScriptedTerminal term;
  MemoryPrinter printer;
  Program p;
  TempFolder folder;
  std::vector<Screen> screens;  // the screen each time a key was about to be read
  int status = -1;              // what run() returned; -1 when the keys ran out first

  // Puts a data file (under the profile's name) in the session's folder.
  Session& data(const std::string& bytes);
  Session& keys(const std::vector<KeyCode>& ks);
  Session& type(const std::string& text);
  // Runs the program until it ends or the keys run out.
  Session& run();

  const Screen& screen() const { return p.con.screen(); }
  std::string row(int r) const { return screen().row(r); }
};

// Row r of a screen without its trailing blanks.
std::string trimmed(const Screen& s, int r);

}  // namespace sift::test
