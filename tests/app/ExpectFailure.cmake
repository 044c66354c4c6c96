# Runs PROGRAM on MACRO and succeeds only when the program ends with a non-zero status of its own
# (not a crash) and says that the macro stopped on a refused command.
execute_process(COMMAND ${PROGRAM} ${MACRO} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "expected exit status 1, got '${status}'\n${out}\n${err}")
endif()
if(NOT err MATCHES "stopped on a refused command")
  message(FATAL_ERROR "no report of the refused command\n${err}")
endif()
