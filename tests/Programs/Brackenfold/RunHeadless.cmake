# Runs the application for a few frames; it must end cleanly and print nothing of its own. On
# stdout only the collaboration library speaks: its relay says where it listens, and the
# registration connection where it connects.
execute_process(COMMAND ${BRACKENFOLD} -frames=3 -featuregroup=inprogress
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Brackenfold ended with ${result}:\n${errors}")
endif()
set(listening "kor_crdt - Websocket server is listening at: ws://127\\.0\\.0\\.1:[0-9]+\n")
set(registering "kor_crdt - ws_doc_connection - Connecting to websocket at ws://127\\.0\\.0\\.1:[0-9]+/registration\n")
if(NOT output MATCHES "^${listening}(${registering})?$")
  message(FATAL_ERROR "Brackenfold printed on stdout more than the relay's line:\n${output}")
endif()
if(NOT errors MATCHES "UESparkle: no update library on this platform")
  message(FATAL_ERROR "the auto-update module did not start:\n${errors}")
endif()
