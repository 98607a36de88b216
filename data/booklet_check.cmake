# The question booklet laid out by a headless Chromium and checked, then
# printed: cmake -DCHROMIUM=... -DBOOKLET=booklet.html -DLAID_OUT=OUT.html
# -DPDF=booklet.pdf -P booklet_check.cmake
#
# The booklet's page script writes what it measured into #layout-report
# (data-problems: how many problems); the laid-out document is kept as
# LAID_OUT, Chromium's messages beside it (LAID_OUT.log, LAID_OUT.print.log).
# A report that is missing (the script did not run) or names a problem fails
# the build.
set(flags --headless --no-sandbox --disable-gpu --no-pdf-header-footer
          --virtual-time-budget=20000)
execute_process(
  COMMAND ${CHROMIUM} ${flags} --dump-dom file://${BOOKLET}
  OUTPUT_FILE ${LAID_OUT}
  ERROR_FILE ${LAID_OUT}.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "booklet: Chromium could not lay out ${BOOKLET} (see ${LAID_OUT}.log)")
endif()
file(READ ${LAID_OUT} dom)
string(REGEX MATCH "<pre id=\"layout-report\"[^>]*data-problems=\"([0-9]+)\"[^>]*>([^<]*)</pre>"
       report "${dom}")
if(NOT report)
  message(FATAL_ERROR "booklet: ${BOOKLET} was not laid out (no layout report in ${LAID_OUT})")
endif()
if(NOT CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "booklet: ${CMAKE_MATCH_1} layout problems:\n${CMAKE_MATCH_2}")
endif()
execute_process(
  COMMAND ${CHROMIUM} ${flags} --print-to-pdf=${PDF} file://${BOOKLET}
  OUTPUT_QUIET
  ERROR_FILE ${LAID_OUT}.print.log
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${PDF})
  message(FATAL_ERROR "booklet: Chromium could not print ${BOOKLET} (see ${LAID_OUT}.print.log)")
endif()
