# Checks that the layers above the platform include nothing but the C++
# standard library and the project's own headers: system, window, font and
# image libraries belong to src/platform (and tools) alone.
#
# Usage: cmake -DSOURCE_DIR=<repository>/src -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(STANDARD_HEADERS
  algorithm any array atomic bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath compare complex concepts condition_variable coroutine csetjmp
  csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
  exception execution filesystem format forward_list fstream functional future initializer_list
  iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource
  mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
  set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
  string_view syncstream system_error thread tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector version)

set(violations "")
foreach(layer runtime screen frames graphics clock app)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "<([^>]+)>")
        if(NOT CMAKE_MATCH_1 IN_LIST STANDARD_HEADERS)
          list(APPEND violations "${source}: ${line}")
        endif()
      elseif(line MATCHES "\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        get_filename_component(folder ${source} DIRECTORY)
        if(NOT EXISTS ${SOURCE_DIR}/${header} AND NOT EXISTS ${folder}/${header})
          list(APPEND violations "${source}: ${line} (not a header of the project)")
        endif()
      else()
        list(APPEND violations "${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "Includes outside the standard library and the project:\n  ${report}")
endif()
