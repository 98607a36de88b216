# Checks that every C++ source of the project is formatted as .clang-format
# says (clang-format --dry-run --Werror names each file and line that is not).
# Usage: cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
set(files)
foreach(folder src tests tools bench)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not formatted as .clang-format says (clang-format -i FILE mends it):\n${report}")
endif()
list(LENGTH files count)
message(STATUS "${count} files formatted as .clang-format says")
