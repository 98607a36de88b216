# The program's export list: every symbol that a front-end module leaves to
# the program to define (its undefined dynamic symbols), as a linker dynamic
# list. The program exports just these of its own symbols, so that each
# module binds to the program's one copy of the platform code it uses.
#
# Usage: cmake -DNM=nm -DMODULES="a.so;b.so" -DOUTPUT=list -P front_end_exports.cmake
cmake_minimum_required(VERSION 3.25)
set(symbols "")
foreach(module ${MODULES})
  execute_process(COMMAND ${NM} -D --undefined-only --format=just-symbols ${module}
                  OUTPUT_VARIABLE names RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} cannot read ${module}")
  endif()
  string(REGEX REPLACE "@[^\n]*" "" names "${names}")
  string(REGEX REPLACE "\n+$" "" names "${names}")
  string(REPLACE "\n" ";" names "${names}")
  list(APPEND symbols ${names})
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
list(REMOVE_ITEM symbols "")
set(text "{\n")
foreach(symbol ${symbols})
  string(APPEND text "  ${symbol};\n")
endforeach()
string(APPEND text "};\n")
# Rewritten only when it changes, so that the program relinks only then.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE ${OUTPUT} "${text}")
endif()
