#include "alloysift/profile.h"
#include "app/app.h"

int main(int argc, char** argv) { return sift::program_main(sift::alloysift_profile(), argc, argv); }
