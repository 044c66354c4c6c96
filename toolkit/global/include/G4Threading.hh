// Threading names of Geant4 11 for code that is written to run in either mode. This toolkit
// runs every application on one thread: the calling thread is the master, there are no
// workers, and the thread id is G4Threading::SEQUENTIAL_ID.

#ifndef G4Threading_hh
#define G4Threading_hh

#include <mutex>
#include <thread>

#include "G4Types.hh"

using G4Mutex = std::mutex;
using G4RecursiveMutex = std::recursive_mutex;
using G4Thread = std::thread;

#define G4MUTEX_INITIALIZER \
  {}
#define G4MUTEXINIT(mutex)
#define G4MUTEXDESTROY(mutex)

namespace G4Threading {
enum { SEQUENTIAL_ID = -2, MASTER_ID = -1, WORKER_ID = 0, GENERICTHREAD_ID = -1000 };

G4int G4GetNumberOfCores();
G4int G4GetThreadId();
G4bool IsWorkerThread();
G4bool IsMasterThread();
void G4SetThreadId(G4int aNewValue);
void SetMultithreadedApplication(G4bool value);
G4bool IsMultithreadedApplication();
G4int GetNumberOfRunningWorkerThreads();
}  // namespace G4Threading

#endif
