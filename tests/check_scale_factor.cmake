# Starts the program on the offscreen platform with QT_SCALE_FACTOR=0, which would give no
# window at all: it must say so in one line and keep running (so the time limit ends it).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0 ${BINARY}
  RESULT_VARIABLE status
  ERROR_VARIABLE err
  OUTPUT_QUIET
  TIMEOUT 4)
if(NOT status MATCHES "timeout")
  message(FATAL_ERROR "with QT_SCALE_FACTOR=0 the program ended (\"${status}\") instead of running: ${err}")
endif()
string(REGEX MATCHALL "QT_SCALE_FACTOR" warnings "${err}")
list(LENGTH warnings count)
if(NOT count EQUAL 1 OR NOT err MATCHES "Zelmora: QT_SCALE_FACTOR=\"0\" ignorado")
  message(FATAL_ERROR "expected one line about QT_SCALE_FACTOR=0, got: ${err}")
endif()
if(err MATCHES "QPainter")
  message(FATAL_ERROR "the window was drawn at the unusable scale: ${err}")
endif()
