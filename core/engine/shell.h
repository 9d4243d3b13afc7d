// Start-up, the title screen as main menu, and shut-down.
#pragma once

namespace sift {

struct Program;

// Builds the tables, loads the database, loops on the title screen until
// Ctrl-C and returns the exit status.
int run(Program& p);

// Shows the title screen, clears the selection and reads one key into p.key.
void welcome(Program& p);

// Builds the round tables rond and rondtot.
void buildrounds(Program& p);

}  // namespace sift
