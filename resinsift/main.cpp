#include "resinsift/profile.h"
#include "app/app.h"

int main(int argc, char** argv) { return sift::program_main(sift::resinsift_profile(), argc, argv); }
