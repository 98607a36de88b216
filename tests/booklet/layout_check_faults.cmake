# The booklet's layout check, run in headless Chromium on copies of the built
# booklet with one fault each, must fail and name the fault:
#   cmake -DCHROMIUM=... -DBOOKLET=booklet.html -DCHECK=booklet_check.cmake
#         -DWORK=FOLDER -P layout_check_faults.cmake
file(READ ${BOOKLET} booklet)
file(MAKE_DIRECTORY ${WORK})

# fault(NAME FROM TO EXPECTED): the booklet with the first FROM made TO.
function(fault name from to expected)
  string(FIND "${booklet}" "${from}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: the booklet holds no \"${from}\"")
  endif()
  string(LENGTH "${from}" length)
  string(SUBSTRING "${booklet}" 0 ${at} before)
  math(EXPR after_at "${at} + ${length}")
  string(SUBSTRING "${booklet}" ${after_at} -1 after)
  file(WRITE ${WORK}/${name}.html "${before}${to}${after}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DCHROMIUM=${CHROMIUM} -DBOOKLET=${WORK}/${name}.html
            -DLAID_OUT=${WORK}/${name}.layout.html -DPDF=${WORK}/${name}.pdf -P ${CHECK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: the check passed")
  endif()
  string(FIND "${output}" "${expected}" found)
  if(found LESS 0)
    message(FATAL_ERROR "${name}: the check does not say \"${expected}\":\n${output}")
  endif()
  message(STATUS "${name}: ${expected}")
endfunction()

fault(columns ".comparison { display: grid;" ".comparison { display: block;"
      "section-3 question 1: Column A and Column B do not stand side by side")
fault(table "<td>Bikes</td>" "<td>Bicyclesandtricyclesandunicyclesofeverykind</td>"
      "section-3 question 21: its table is wider than its column")
fault(figure "<svg class=\"drawing\"" "<svg class=\"drawing\" style=\"display:none\""
      "its figure is not shown in full")
# The passage of questions 17-20 apart from question 17, a tall block between.
fault(passage "<div class=\"question\" id=\"q1-17\""
      "</div><div class=\"block\" style=\"height:240mm\"></div><div class=\"block\"><div class=\"question\" id=\"q1-17\""
      "section-1 question 17: its passage is on another page than the question")
