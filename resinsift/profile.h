// The polymers program's profile and the rows its modules fill in.
#pragma once

#include "console/screen.h"
#include "engine/profile.h"

namespace sift {

const ProgramProfile& resinsift_profile();

InputRows resinsift_input();  // input_rows.cpp
HelpRows resinsift_help();    // help_texts.cpp
SelectionRows resinsift_selection();  // selection_rows.cpp
ViewerRows resinsift_viewer();        // viewer_rows.cpp

}  // namespace sift
