// G4TrajectoryContainer: the trajectories of one event; it owns and deletes them.
#ifndef G4TrajectoryContainer_hh
#define G4TrajectoryContainer_hh

#include <vector>

#include "G4VTrajectory.hh"
#include "globals.hh"

using TrajectoryVector = std::vector<G4VTrajectory*>;

class G4TrajectoryContainer {
 public:
  G4TrajectoryContainer() = default;
  // Destruction deletes every trajectory pointer held, so a trajectory must not also be deleted
  // elsewhere.
  ~G4TrajectoryContainer() { clearAndDestroy(); }
  G4TrajectoryContainer(const G4TrajectoryContainer&) = delete;
  G4TrajectoryContainer& operator=(const G4TrajectoryContainer&) = delete;

  G4bool operator==(const G4TrajectoryContainer& right) const { return this == &right; }
  G4bool operator!=(const G4TrajectoryContainer& right) const { return this != &right; }

  std::size_t size() const { return vect.size(); }
  void push_back(G4VTrajectory* p) { vect.push_back(p); }
  // Same value as size(), the number of stored pointers.
  std::size_t entries() const { return vect.size(); }
  // Appends with no check for null or duplicates and returns true every time.
  G4bool insert(G4VTrajectory* p) {
    vect.push_back(p);
    return true;
  }
  void clearAndDestroy() {
    for (G4VTrajectory* trajectory : vect) delete trajectory;
    vect.clear();
  }
  // Unchecked indexing: n must be below size().
  G4VTrajectory* operator[](std::size_t n) { return vect[n]; }
  // Pointers added through this vector are also deleted by clearAndDestroy.
  TrajectoryVector* GetVector() { return &vect; }

 private:
  TrajectoryVector vect;
};

#endif
