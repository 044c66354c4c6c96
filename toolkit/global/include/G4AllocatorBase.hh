// The type-independent face of every G4Allocator, so that a run manager can report and reset
// the pools without knowing what they hold.

#ifndef G4AllocatorBase_hh
#define G4AllocatorBase_hh

#include <cstddef>

class G4AllocatorBase {
 public:
  G4AllocatorBase() = default;
  virtual ~G4AllocatorBase() = default;

  virtual void ResetStorage() = 0;
  virtual std::size_t GetAllocatedSize() const = 0;
  virtual int GetNoPages() const = 0;
  virtual std::size_t GetPageSize() const = 0;
  virtual void IncreasePageSize(unsigned int sz) = 0;
  virtual const char* GetPoolType() const = 0;
};

#endif
