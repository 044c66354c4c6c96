#include "WorkerThreads.hh"

#include <algorithm>
#include <system_error>

WorkerThreads::WorkerThreads(int count, const std::function<void()>& work) {
  try {
    for (int t = 0; t < std::max(count, 1); ++t) threads_.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those started share the work, or this thread does it alone.
    if (threads_.empty()) work();
  }
}

WorkerThreads::~WorkerThreads() {
  for (std::thread& thread : threads_) thread.join();
}

int WorkerThreads::DefaultCount() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
