# Runs PROGRAM on MACRO (or, without MACRO, as a terminal session reading the commands of INPUT)
# and succeeds only when the program ends with the status STATUS (a number, or "abort" for the
# abort that follows a fatal G4Exception), its output matches MESSAGE and, when FORBIDDEN is
# given, does not match FORBIDDEN.
if(DEFINED MACRO)
  execute_process(COMMAND ${PROGRAM} ${MACRO} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(STATUS STREQUAL "abort")
  if(status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "expected the program to abort, got exit status ${status}\n${out}\n${err}")
  endif()
elseif(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "expected exit status ${STATUS}, got '${status}'\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the output does not say '${MESSAGE}'\n${out}\n${err}")
endif()
if(DEFINED FORBIDDEN AND "${out}${err}" MATCHES "${FORBIDDEN}")
  message(FATAL_ERROR "the output says '${CMAKE_MATCH_0}'\n${out}\n${err}")
endif()
