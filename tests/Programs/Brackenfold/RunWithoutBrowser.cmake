# Runs the application for three frames with no browser on the path: it must say so in one line
# on stderr and run on without the page, ending with status 0.
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=/nonexistent ${BRACKENFOLD} -frames=3
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Brackenfold ended with ${result}:\n${errors}")
endif()
string(REGEX MATCHALL "WebBrowser:" lines "${errors}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT errors MATCHES "WebBrowser: no browser \\([^\n]*\\); running without the page view\n")
  message(FATAL_ERROR "expected one line about the missing browser, got ${count}:\n${errors}")
endif()
