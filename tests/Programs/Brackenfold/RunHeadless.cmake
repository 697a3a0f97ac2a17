# Runs the application for a few frames; it must end cleanly. On stdout the collaboration library
# says where its relay listens and where the registration connection connects, and the program
# where it serves its page.
execute_process(COMMAND ${BRACKENFOLD} -frames=3 -featuregroup=inprogress
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Brackenfold ended with ${result}:\n${errors}")
endif()
set(listening "kor_crdt - Websocket server is listening at: ws://127\\.0\\.0\\.1:[0-9]+\n")
set(registering "kor_crdt - ws_doc_connection - Connecting to websocket at ws://127\\.0\\.0\\.1:[0-9]+/registration\n")
set(serving "Brackenfold - The page is served at: http://127\\.0\\.0\\.1:[0-9]+/\n")
if(NOT output MATCHES "^${listening}(${registering})?${serving}(${registering})?$" OR output MATCHES "${registering}.*${registering}")
  message(FATAL_ERROR "Brackenfold printed on stdout other than the relay's, the registration's and the page's lines:\n${output}")
endif()
if(NOT errors MATCHES "UESparkle: no update library on this platform \\(Linux\\); the program runs without automatic updates")
  message(FATAL_ERROR "the auto-update module did not start:\n${errors}")
endif()
if(errors MATCHES "unknown flag")
  message(FATAL_ERROR "a flag the program reads was taken for an unknown one:\n${errors}")
endif()
