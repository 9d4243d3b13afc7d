# sift_program(NAME DATAFILE): a program's profile library (every .cpp of its
# folder but main.cpp, with the bundled DATAFILE compiled in) and the program.
function(sift_program name datafile)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM srcs ${dir}/main.cpp)
  add_library(${name}_profile STATIC ${srcs})
  target_include_directories(${name}_profile PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_profile PRIVATE sift_warnings PUBLIC sift_engine)
  string(REPLACE "." "_" symbol ${datafile})
  sift_embed_data(${name}_profile ${PROJECT_SOURCE_DIR}/data/${datafile} ${symbol})

  add_executable(${name} ${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE sift_warnings ${name}_profile sift_app)
endfunction()
