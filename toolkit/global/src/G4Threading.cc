/*
 * Threading queries for a sequential build: one file-scope thread id decides worker versus master,
 * and multithreading is always reported off with zero running workers.
 */
#include "G4Threading.hh"

namespace {
G4int threadId = G4Threading::SEQUENTIAL_ID;
}  // namespace

G4int G4Threading::G4GetNumberOfCores() {
  const unsigned int n = std::thread::hardware_concurrency();
  // hardware_concurrency() gives 0 when the count is unknown, so report one core then.
  return n == 0 ? 1 : static_cast<G4int>(n);
}

G4int G4Threading::G4GetThreadId() {
  return threadId;
}

G4bool G4Threading::IsWorkerThread() {
  return threadId >= WORKER_ID;
}

G4bool G4Threading::IsMasterThread() {
  return !IsWorkerThread();
}

void G4Threading::G4SetThreadId(G4int aNewValue) {
  threadId = aNewValue;
}

void G4Threading::SetMultithreadedApplication(G4bool) {}

G4bool G4Threading::IsMultithreadedApplication() {
  return false;
}

G4int G4Threading::GetNumberOfRunningWorkerThreads() {
  return 0;
}
