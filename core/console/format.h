// printf-style formatting into a std::string. Data texts are passed as
// arguments ("%s"), never as the format.
#pragma once

#include <cstdarg>
#include <string>

namespace sift {

std::string strf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vstrf(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace sift
