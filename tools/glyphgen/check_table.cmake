# Fails when the committed glyph table is not what glyphgen writes now.
# cmake -DGLYPHGEN=... -DTABLE=src/graphics/glyph_table.cpp -DOUTPUT=... -P check_table.cmake
execute_process(COMMAND ${GLYPHGEN} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "glyphgen failed")
endif()
file(READ ${TABLE} committed)
file(READ ${OUTPUT} generated)
if(NOT committed STREQUAL generated)
  message(FATAL_ERROR "${TABLE} differs from glyphgen's output; run glyphgen ${TABLE}")
endif()
