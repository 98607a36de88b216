# Run by cpack before it makes the .deb (CPACK_PROJECT_CONFIG_FILE): the
# package's Depends and Recommends, computed by dpkg-shlibdeps from the files
# the build made. VERIMONT_DEPENDS_FILES, VERIMONT_RECOMMENDS_FILES and
# VERIMONT_SHLIBDEPS_FOLDER are set by package.cmake.
cmake_policy(SET CMP0057 NEW)

# The packages the ELF files need, as dpkg-shlibdeps writes them:
# "libc6 (>= 2.34), libgcc-s1 (>= 3.0), ...".
function(verimont_shared_library_packages result)
  if(NOT ARGN)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  # dpkg-shlibdeps wants a debian/control in the folder it runs in.
  file(MAKE_DIRECTORY ${VERIMONT_SHLIBDEPS_FOLDER}/debian)
  file(WRITE ${VERIMONT_SHLIBDEPS_FOLDER}/debian/control "")
  execute_process(COMMAND dpkg-shlibdeps -O ${ARGN}
                  WORKING_DIRECTORY ${VERIMONT_SHLIBDEPS_FOLDER}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" output "${output}")
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

verimont_shared_library_packages(depends ${VERIMONT_DEPENDS_FILES})
verimont_shared_library_packages(module_packages ${VERIMONT_RECOMMENDS_FILES})

# Recommended: what only the modules need.
string(REPLACE ", " ";" depends_list "${depends}")
string(REPLACE ", " ";" module_list "${module_packages}")
set(depends_names)
foreach(entry ${depends_list})
  string(REGEX MATCH "^[^ ]+" name "${entry}")
  list(APPEND depends_names ${name})
endforeach()
set(recommends_list)
foreach(entry ${module_list})
  string(REGEX MATCH "^[^ ]+" name "${entry}")
  if(NOT name IN_LIST depends_names)
    list(APPEND recommends_list "${entry}")
  endif()
endforeach()
list(JOIN recommends_list ", " recommends)

set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
message(STATUS "verimont: Depends: ${depends}")
message(STATUS "verimont: Recommends: ${recommends}")
