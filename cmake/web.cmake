# The browser build (Emscripten): the program as a web page.
#
#   emcmake cmake -S . -B build/web/wasm -DVERIMONT_HOST_TOOLS=build/release
#
# The build-time generators (the CGA font table, the sample data set) cannot
# run as WebAssembly, so a native build tree of this project, built first,
# provides their outputs (VERIMONT_HOST_TOOLS). Two pages come out:
#   single/verimont.html                   one self-contained file, data inside
#   server/verimont.{html,js,wasm,data}    the set for a web server
# Both start the program on the sample data set as scripts/run.sh does.
# The program's waits stay blocking calls: Asyncify suspends it at them.

set(VERIMONT_HOST_TOOLS "" CACHE PATH "A native build tree of this project (font table, sample data)")
get_filename_component(host_tools "${VERIMONT_HOST_TOOLS}" ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
set(font_table ${host_tools}/src/platform/pc/cga_font_table.cpp)
set(sample_data ${host_tools}/data/sample)
if(NOT EXISTS ${font_table} OR NOT EXISTS ${sample_data}/KW52.FRM)
  message(FATAL_ERROR "VERIMONT_HOST_TOOLS must name a built native tree of this project "
                      "(holding src/platform/pc/cga_font_table.cpp and data/sample/KW52.FRM); "
                      "scripts/web.sh builds one")
endif()

# The program's own libraries, as natively, with the browser's
# implementations of the host services (src/platform/CMakeLists.txt).
# Compiled for speed (three times faster than -Os on the same statements),
# linked for size: the wasm stays about as small.
set(VERIMONT_NATIVE_FONT_TABLE ${font_table})
set(web_flags -fexceptions)
add_compile_options(${web_flags} -O2)
add_subdirectory(src)
set(platform ${PROJECT_SOURCE_DIR}/src/platform)

# Asyncify instruments every function through which a wait might unwind.
# The standard library, the C library's formatting and scanning (whose
# calls through its own FILE hooks count as calls that may unwind), the
# command runtime, the graphics, the frame file, the renderer, files and
# the resolution of DOS names, the printer, traces, dumps, the parsing of
# the command line and of key scripts, and the results documents and their
# history (with the JSON library) never reach a wait, so they are left as
# they are: a third less code, and no checks in the file opens and the
# clock's text, which the timed test runs often.
set(asyncify_untouched
  "std::*" "verimont::runtime::*" "verimont::graphics::*" "verimont::frames::*"
  "verimont::platform::render*" "verimont::platform::DosFiles::*"
  "verimont::platform::FolderFiles::*" "verimont::platform::DriveMap::*"
  "verimont::platform::Printer::*" "verimont::platform::Trace::*"
  "verimont::platform::write_screen_dump*" "verimont::platform::parse_command_line*"
  "verimont::platform::load_key_script*" "verimont::platform::parse_key_script*"
  "nlohmann::*" "verimont::platform::results_json*" "verimont::platform::parse_results_json*"
  "verimont::platform::read_history*" "verimont::platform::history_*"
  "verimont::platform::write_new_results_file*" "verimont_history"
  "verimont::platform::resolve_dos_name*" "verimont::platform::resolves_inside*"
  "verimont::platform::(anonymous namespace)::find_entry*"
  "snprintf" "vsnprintf" "__vfprintf_internal" "printf_core" "out" "pad" "pop_arg" "fmt_fp"
  "__floatscan" "scanexp" "strtod" "__shgetc")
# A wait reached through one of them would corrupt the run in the browser
# alone: the checked build below traps there instead, and
# tests/web/asyncify_check.sh runs it over every kind of wait.
list(JOIN asyncify_untouched "','" asyncify_untouched)
set(web_link_options
  ${web_flags} -Os
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_REMOVE=['${asyncify_untouched}']"
  -sMALLOC=emmalloc
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,node
  -sMINIFY_HTML=0 -lnodefs.js
  # The page's History panel calls the program's verimont_history, which
  # nothing in the program calls: kept in from the shell's library.
  -Wl,-u,verimont_history
  "SHELL:--pre-js ${platform}/web/page.js" "SHELL:--pre-js ${platform}/web/page_journal.js"
  "SHELL:--pre-js ${platform}/web/results.js"
  --shell-file ${platform}/web/shell.html)

# verimont_web_page(TARGET FOLDER DATA_OPTION...): the page in FOLDER.
function(verimont_web_page target folder)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(${target} PRIVATE verimont_runner verimont_platform)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME verimont SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
  target_link_options(${target} PRIVATE ${web_link_options} ${ARGN})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${platform}/web/page.js ${platform}/web/page_journal.js ${platform}/web/results.js
    ${platform}/web/shell.html
    ${sample_data}/KW52.FRM ${sample_data}/booklet.html)
endfunction()

# The data set with the question booklet (booklet.html), which the page
# shows beside the program, less the booklet's PDF. For the server a package
# fetched into the in-memory file system as the page starts, packed here so
# that its loader runs after page.js, which tells it where the package lies;
# in the single file, a script that writes the files there (a fifth smaller
# gzipped than the same files embedded in the wasm).
set(data_package ${CMAKE_BINARY_DIR}/server/verimont.data)
set(data_loader ${CMAKE_BINARY_DIR}/data_loader.js)
set(data_script ${CMAKE_BINARY_DIR}/data_script.js)
file(GLOB data_files CONFIGURE_DEPENDS ${sample_data}/*)
add_custom_command(
  OUTPUT ${data_package} ${data_loader}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/server
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${data_package}
          --preload ${sample_data}@/sample --exclude "*.pdf" --js-output=${data_loader}
  DEPENDS ${data_files}
  COMMENT "Packing the sample data set for the page"
  VERBATIM)
add_custom_command(
  OUTPUT ${data_script}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/data_script.py ${sample_data} /sample ${data_script} .pdf
  DEPENDS ${data_files} ${PROJECT_SOURCE_DIR}/cmake/data_script.py
  COMMENT "Writing the sample data set as a script for the single page"
  VERBATIM)
add_custom_target(verimont_web_data DEPENDS ${data_package} ${data_loader} ${data_script})

verimont_web_page(verimont_web_server server "SHELL:--pre-js ${data_loader}" -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile)
# The single file is linked as .html, .js and .wasm in single-parts/, then
# made one file with the program gzipped inside (cmake/single_page.py).
verimont_web_page(verimont_web_single single-parts -sFORCE_FILESYSTEM=1
                  "SHELL:--pre-js ${data_script}")
add_dependencies(verimont_web_server verimont_web_data)
add_dependencies(verimont_web_single verimont_web_data)
set_property(TARGET verimont_web_single APPEND PROPERTY LINK_DEPENDS ${data_script}
             ${PROJECT_SOURCE_DIR}/cmake/single_page.py)
find_program(VERIMONT_ZOPFLI zopfli REQUIRED)
add_custom_command(TARGET verimont_web_single POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/single
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/single_page.py ${VERIMONT_ZOPFLI}
          ${CMAKE_BINARY_DIR}/single-parts/verimont.html ${CMAKE_BINARY_DIR}/single/verimont.html
  COMMENT "Making the single-file page"
  VERBATIM)
# The checked build, for Node alone: the single file's program with
# Asyncify's assertions, which trap where a wait unwinds through a function
# left out of the instrumentation.
verimont_web_page(verimont_web_checked checked -sASSERTIONS=1 -sSINGLE_FILE=1
                  "SHELL:--embed-file ${sample_data}@/sample" "SHELL:--exclude-file *booklet.*")
set_target_properties(verimont_web_checked PROPERTIES SUFFIX .js)
