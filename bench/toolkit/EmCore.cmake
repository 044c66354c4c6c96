# The electromagnetic physics in emtest's slab set-up (speed, allocations, initialisation).
if(TARGET emtest_core)
  add_executable(bench_em ${CMAKE_CURRENT_LIST_DIR}/EmBench.cc)
  target_link_libraries(bench_em PRIVATE emtest_core)
  target_include_directories(bench_em PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  # AllocationCounter.hh replaces the global operator new and delete with malloc and free.
  target_compile_options(bench_em PRIVATE -Wno-mismatched-new-delete)
endif()
