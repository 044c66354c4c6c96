/*
 * Prints a trajectory and each of its points as attribute lines, and hands drawing to the
 * visualisation manager when one is available. Both printing paths go through ShowAttributes,
 * which labels each value with its definition's description.
 */
#include "G4VTrajectory.hh"

#include <memory>
#include <ostream>

#include "G4AttDef.hh"
#include "G4AttValue.hh"
#include "G4VTrajectoryPoint.hh"
#include "G4VVisManager.hh"

namespace {

void ShowAttributes(std::ostream& os, const std::map<G4String, G4AttDef>* definitions,
                    std::vector<G4AttValue>* values, const char* indent) {
  // Takes ownership of the vector from CreateAttValues, so it is freed on every return, even when
  // the definitions are null.
  std::unique_ptr<std::vector<G4AttValue>> owned(values);
  if (definitions == nullptr || !owned) return;
  for (const G4AttValue& value : *owned) {
    const auto definition = definitions->find(value.GetName());
    os << indent
       << (definition != definitions->end() ? definition->second.GetDesc() : value.GetName())
       << " (" << value.GetName() << "): " << value.GetValue() << '\n';
  }
}

}  // namespace

void G4VTrajectory::ShowTrajectory(std::ostream& os) const {
  ShowAttributes(os, GetAttDefs(), CreateAttValues(), "G4Trajectory: ");
  for (G4int i = 0; i < GetPointEntries(); ++i) {
    const G4VTrajectoryPoint* point = GetPoint(i);
    ShowAttributes(os, point->GetAttDefs(), point->CreateAttValues(), "  G4TrajectoryPoint: ");
  }
  os << std::flush;
}

void G4VTrajectory::DrawTrajectory() const {
  // GetConcreteInstance yields null when no usable visualisation manager exists, and then nothing
  // is drawn.
  if (G4VVisManager* visManager = G4VVisManager::GetConcreteInstance()) {
    visManager->DispatchToModel(*this);
  }
}
