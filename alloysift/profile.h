// The metals program's profile and the rows its modules fill in.
#pragma once

#include "console/screen.h"
#include "engine/profile.h"

namespace sift {

const ProgramProfile& alloysift_profile();

InputRows alloysift_input();  // input_rows.cpp
HelpRows alloysift_help();    // help_texts.cpp
SelectionRows alloysift_selection();  // selection_rows.cpp
ViewerRows alloysift_viewer();        // viewer_rows.cpp

}  // namespace sift
