#include "G4LossTableManager.hh"

#include "G4EmSaturation.hh"

G4LossTableManager* G4LossTableManager::Instance() {
  static G4LossTableManager manager;
  return &manager;
}

G4LossTableManager::G4LossTableManager() = default;

G4LossTableManager::~G4LossTableManager() = default;

G4EmSaturation* G4LossTableManager::EmSaturation() {
  if (!emSaturation) emSaturation = std::make_unique<G4EmSaturation>(verbose);
  return emSaturation.get();
}
