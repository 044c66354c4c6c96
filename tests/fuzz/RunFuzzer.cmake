# Fuzzes FUZZER for SECONDS seconds, starting from the corpus CORPUS (seeds and inputs found
# before), with a fresh working corpus in WORK. One input taking more than TIMEOUT seconds counts
# as a hang. Any crash, hang, leak or sanitizer report fails the test, and the input that caused
# it is printed (as text and in hexadecimal) for its regression test. OPTIONS: more flags.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/found)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=${TIMEOUT} -rss_limit_mb=2048
          -max_len=4096 -print_final_stats=1 -artifact_prefix=${WORK}/found/ ${OPTIONS}
          ${WORK}/corpus ${CORPUS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB found ${WORK}/found/*)
  foreach(input ${found})
    file(READ ${input} text)
    file(READ ${input} hex HEX)
    message("Found input ${input}:\n${text}\nhex: ${hex}")
  endforeach()
  message(FATAL_ERROR "fuzzing ${FUZZER} found a fault (status ${status})")
endif()
