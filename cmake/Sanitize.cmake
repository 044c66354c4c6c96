# The sanitizer and fuzzing build (scripts/sanitize configures it in build-sanitize/).
#   -DTARVO_SANITIZE=ON  compiles and links everything with AddressSanitizer (leaks included) and
#                        UndefinedBehaviorSanitizer; the first report ends the program.
#   -DTARVO_FUZZ=ON      (clang) adds libFuzzer's coverage instrumentation to all code and builds
#                        the fuzz targets of tests/fuzz, which CTest runs for a bounded time under
#                        the label "fuzz". Only the fuzz targets link libFuzzer's main, so the
#                        test programs of the same build keep their own.
# scripts/sanitize sets the run-time options of the sanitizers for every test.
option(TARVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TARVO_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(TARVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TARVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TARVO_FUZZ needs clang (libFuzzer), not ${CMAKE_CXX_COMPILER_ID}: "
                        "configure with -DCMAKE_CXX_COMPILER=clang++ or use scripts/sanitize")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
