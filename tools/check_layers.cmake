# Fails when a file includes a header from a folder that its library does
# not link. Each line of LAYERS is "file|allowed,folders|library", as the
# build writes it (cmake/layers.cmake); files are relative to SOURCE_DIR.
#   cmake -DLAYERS=build/layers.txt -DSOURCE_DIR=. -P tools/check_layers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT LAYERS OR NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DLAYERS=<layers.txt> -DSOURCE_DIR=<dir> -P check_layers.cmake")
endif()

file(STRINGS ${LAYERS} lines)
set(checked 0)
set(violations 0)
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 file)
  list(GET fields 1 allowed)
  list(GET fields 2 library)
  string(REPLACE "," ";" allowed "${allowed}")
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${include}")
    cmake_path(GET header PARENT_PATH folder)
    if(NOT "${folder}" IN_LIST allowed)
      list(JOIN allowed ", " allowed_text)
      message(NOTICE "${file}: includes \"${header}\", but ${library} may use only ${allowed_text}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
  math(EXPR checked "${checked} + 1")
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no files to check in ${LAYERS}")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) go against the layers")
endif()
message(STATUS "layers: the includes of ${checked} files follow the libraries' links")
