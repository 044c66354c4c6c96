// The trajectory models made with /vis/modeling/trajectories/create/drawByCharge, in order of
// creation, and the current one, which draws every trajectory. Until one is made, a default
// drawByCharge model ("DefaultModel") draws, as in Geant4. A model is named by its creator or
// gets "drawByCharge-<n>", n counting the models made so far.

#ifndef detail_TrajectoryModels_hh
#define detail_TrajectoryModels_hh

#include <iosfwd>
#include <memory>
#include <vector>

#include "detail/DrawByCharge.hh"
#include "globals.hh"

namespace detail {

class TrajectoryModels {
 public:
  TrajectoryModels() : fDefault("DefaultModel") {}

  // The model made and made current; nullptr, with the reason in error, for a name that is
  // taken or cannot name a command directory.
  DrawByCharge* Create(const G4String& name, G4String& error);
  // Empty on success, else why the model cannot be selected.
  G4String Select(const G4String& name);
  DrawByCharge& Current() { return fCurrent != nullptr ? *fCurrent : fDefault; }
  void List(std::ostream& os) const;

 private:
  std::vector<std::unique_ptr<DrawByCharge>> fModels;
  DrawByCharge* fCurrent = nullptr;
  DrawByCharge fDefault;
};

}  // namespace detail

#endif
