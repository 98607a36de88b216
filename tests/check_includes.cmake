# Checks the includes of the layers above the platform:
# - nothing but the C++ standard library and the project's own headers
#   (system, window, font and image libraries belong to src/platform alone);
# - of the standard library, none of <thread> <chrono> <fstream> <filesystem>:
#   time, files and threads are the platform's, reached through platform/pc.h;
# - of the platform, only platform/pc.h and, for the program's events,
#   platform/program_events.h;
# - no include up the layers: each layer includes only itself and the layers
#   below it, in the order runtime, clock, frames, screen, graphics, app,
#   runner. The compiler already refuses a use of a higher layer's state or
#   commands (each layer's commands take its own level of the state, which
#   knows nothing of the levels above); this rule also covers what takes no
#   state, such as a higher layer's constants, records and decoders;
# - the emulated PC (platform/pc/) is host-neutral: of the standard library
#   it may also measure time (<chrono>), and of the project it includes only
#   itself, platform/pc.h and the host edge platform/edge/host.h;
# - the other parts of the platform include, of the project, the platform's
#   interfaces to the layers above (platform/pc.h, platform/program_events.h)
#   and the parts below them alone (the libraries of src/platform link in
#   the same order, but one include root lets any file reach any header):
#   edge; files over pc and edge; web over pc and edge; shell over files,
#   pc, edge and web; the modules sdl over files, pc and edge, term over pc
#   and edge. So no two parts depend on each other.
#
# Usage: cmake -DSOURCE_DIR=<repository>/src -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(STANDARD_HEADERS
  algorithm any array atomic bit bitset cassert cctype cerrno cfenv cfloat charconv
  cinttypes climits clocale cmath compare complex concepts condition_variable coroutine csetjmp
  csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
  exception execution format forward_list functional future initializer_list
  iomanip ios iosfwd iostream istream iterator limits list locale map memory memory_resource
  mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
  set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
  string_view syncstream system_error tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector version)
set(BANNED_STANDARD_HEADERS thread chrono fstream filesystem)
set(LAYERS runtime clock frames screen graphics app runner)

set(violations "")
foreach(layer ${LAYERS})
  list(FIND LAYERS ${layer} level)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH own ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "<([^>]+)>")
        if(CMAKE_MATCH_1 IN_LIST BANNED_STANDARD_HEADERS)
          list(APPEND violations "${own}: ${line} (time, files and threads belong to the platform)")
        elseif(NOT CMAKE_MATCH_1 IN_LIST STANDARD_HEADERS)
          list(APPEND violations "${own}: ${line} (not the standard library)")
        endif()
      elseif(line MATCHES "\"(([^\"/]+)/[^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(folder ${CMAKE_MATCH_2})
        list(FIND LAYERS ${folder} header_level)
        if(NOT EXISTS ${SOURCE_DIR}/${header})
          list(APPEND violations "${own}: ${line} (not a header of the project)")
        elseif(folder STREQUAL "platform")
          if(NOT (header STREQUAL "platform/pc.h" OR header STREQUAL "platform/program_events.h"))
            list(APPEND violations "${own}: ${line} (of the platform, only platform/pc.h and platform/program_events.h)")
          endif()
        elseif(header_level GREATER level)
          list(APPEND violations "${own}: ${line} (up the layers)")
        endif()
      else()
        list(APPEND violations "${own}: ${line} (not a header of the project)")
      endif()
    endforeach()
  endforeach()
endforeach()

file(GLOB pc_sources ${SOURCE_DIR}/platform/pc/*.h ${SOURCE_DIR}/platform/pc/*.cpp)
foreach(source ${pc_sources})
  file(RELATIVE_PATH own ${SOURCE_DIR} ${source})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "<([^>]+)>")
      if(NOT CMAKE_MATCH_1 IN_LIST STANDARD_HEADERS AND NOT CMAKE_MATCH_1 STREQUAL "chrono")
        list(APPEND violations "${own}: ${line} (the emulated PC reaches the host only through its edge)")
      endif()
    elseif(line MATCHES "\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT (header MATCHES "^platform/pc(\\.h|/)" OR header STREQUAL "platform/edge/host.h"))
        list(APPEND violations "${own}: ${line} (the emulated PC reaches the host only through its edge)")
      endif()
    endif()
  endforeach()
endforeach()

set(PLATFORM_PARTS
  "edge|edge" "files|files pc edge" "web|web pc edge" "shell|shell files pc edge web"
  "sdl|sdl files pc edge" "term|term pc edge")
foreach(entry ${PLATFORM_PARTS})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 part)
  list(GET entry 1 below)
  string(REPLACE " " ";" below "${below}")
  file(GLOB part_sources ${SOURCE_DIR}/platform/${part}/*.h ${SOURCE_DIR}/platform/${part}/*.cpp)
  foreach(source ${part_sources})
    file(RELATIVE_PATH own ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^platform/[^/]+\\.h$")
        continue()  # the platform's interfaces to the layers above
      endif()
      string(REGEX MATCH "^platform/([^/]+)/" folder "${header}")
      if(NOT folder OR NOT CMAKE_MATCH_1 IN_LIST below)
        list(APPEND violations
             "${own}: ${line} (a part of the platform includes only the parts below it)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "Includes that break the layers:\n  ${report}")
endif()
