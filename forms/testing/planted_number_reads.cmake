# cmake -DSCRIPT=<scripts/check-form-number-reads> -DWORK=<empty folder> -P planted_number_reads.cmake
# Plants the conversions the source check must catch into a small tree and
# passes when the check fails naming each of them: a form's text read by a
# dialog's logic, a whole-number reading of a field in the components, and
# a form's text read in a file that is otherwise a reader of files.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/dialogs/exchangers/planted_logic.cpp
     "int Tubes() { return platform::parseInt(m_form.Text(kTubesEdit)); }\n")
file(WRITE ${WORK}/components/planted_geometry.cpp "double Width(const char* t) { return std::atof(t); }\n")
file(WRITE ${WORK}/results/theoretical_results.cpp
     "double a = platform::parseDouble(line);\ndouble b = platform::parseDouble(m_form.Text(kScale));\n")
file(WRITE ${WORK}/dialogs/exchangers/planted_logic_test.cpp "int n = std::stoi(text);\n")
execute_process(COMMAND ${SCRIPT} ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(result EQUAL 0)
  message(FATAL_ERROR "the source check passed a tree with planted conversions:\n${output}${error}")
endif()
foreach(expected IN ITEMS "dialogs/exchangers/planted_logic.cpp:1:" "components/planted_geometry.cpp:1:"
                          "results/theoretical_results.cpp:2:")
  string(FIND "${output}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the source check did not name ${expected}:\n${output}${error}")
  endif()
endforeach()
foreach(unexpected IN ITEMS "results/theoretical_results.cpp:1:" "planted_logic_test.cpp")
  string(FIND "${output}" "${unexpected}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the source check named ${unexpected}, which reads no form:\n${output}${error}")
  endif()
endforeach()
