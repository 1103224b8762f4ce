# Runs scripts/run-zelmora with no display of any kind: it must say how to try the program
# under Xvfb and end with a failure status, not start it and not pass for a success.
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${SCRIPT} ${BINARY}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 20)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "run-zelmora without a display ended with \"${status}\"; output: ${out}${err}")
endif()
string(FIND "${err}" "xvfb-run -a ${BINARY}" advice)
if(advice EQUAL -1)
  message(FATAL_ERROR "run-zelmora without a display gave no xvfb-run advice on standard error: ${out}${err}")
endif()
