// WorkerThreads: a few threads that run the same work function, each taking its share of a
// computation from a counter the work shares; joined when the object goes out of scope. When
// the system gives no thread at all, the work runs in the calling thread, in the constructor.
#ifndef WORKERTHREADS_HH
#define WORKERTHREADS_HH

#include <functional>
#include <thread>
#include <vector>

class WorkerThreads {
 public:
  WorkerThreads(int count, const std::function<void()>& work);
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // One per processor.
  static int DefaultCount();

 private:
  std::vector<std::thread> threads_;
};

#endif
