// The metals program's profile and the rows its modules fill in.
#pragma once

#include "engine/profile.h"

namespace sift {

const ProgramProfile& alloysift_profile();

InputRows alloysift_input();  // input_rows.cpp
HelpRows alloysift_help();    // help_texts.cpp

}  // namespace sift
