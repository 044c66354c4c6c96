// A scoped lock on a G4Mutex, taken from a pointer or a reference as Geant4 code writes it
// ("G4AutoLock lock(&aMutex);"); std::unique_lock does the work.

#ifndef G4AutoLock_hh
#define G4AutoLock_hh

#include <mutex>

#include "G4Threading.hh"

template <typename MutexT>
class G4TemplateAutoLock : public std::unique_lock<MutexT> {
 public:
  explicit G4TemplateAutoLock(MutexT& mutex) : std::unique_lock<MutexT>(mutex) {}
  explicit G4TemplateAutoLock(MutexT* mutex) : std::unique_lock<MutexT>(*mutex) {}
  G4TemplateAutoLock(MutexT* mutex, std::defer_lock_t tag)
      : std::unique_lock<MutexT>(*mutex, tag) {}
};

using G4AutoLock = G4TemplateAutoLock<G4Mutex>;
using G4RecursiveAutoLock = G4TemplateAutoLock<G4RecursiveMutex>;

#endif
