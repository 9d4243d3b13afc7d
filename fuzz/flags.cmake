# Included by the top-level CMakeLists.txt before the engine when SIFT_FUZZ is
# on: every target is built with libFuzzer's coverage instrumentation and the
# address and undefined-behaviour sanitizers, so the fuzz targets see into the
# engine and the programs.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SIFT_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
