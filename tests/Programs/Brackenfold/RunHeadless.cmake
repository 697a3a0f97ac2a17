# Runs the application for a few frames; it must end cleanly and print nothing of its own.
execute_process(COMMAND ${BRACKENFOLD} -frames=3 -featuregroup=inprogress
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Brackenfold ended with ${result}:\n${errors}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "Brackenfold printed on stdout:\n${output}")
endif()
if(NOT errors MATCHES "UESparkle: no update library on this platform")
  message(FATAL_ERROR "the auto-update module did not start:\n${errors}")
endif()
