#include "kilnsift/profile.h"
#include "app/app.h"

int main(int argc, char** argv) { return sift::program_main(sift::kilnsift_profile(), argc, argv); }
