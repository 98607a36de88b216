# cmake -DOUTPUT=FILE -DINPUTS="A|B|..." -P concatenate.cmake: FILE holds the
# inputs one after another.
string(REPLACE "|" ";" inputs "${INPUTS}")
file(WRITE ${OUTPUT} "")
foreach(input ${inputs})
  file(READ ${input} text)
  file(APPEND ${OUTPUT} "${text}")
endforeach()
