/*
 * Holds one range cut per cut index, settable by index, by particle or by particle name, and every
 * successful change sets isModified.
 */
#include "G4ProductionCuts.hh"

#include "G4ParticleDefinition.hh"

// Every cut starts at zero until a setter overrides it.
G4ProductionCuts::G4ProductionCuts() : fRangeCuts(NumberOfG4CutIndex, 0.) {}

G4ProductionCuts& G4ProductionCuts::operator=(const G4ProductionCuts& right) {
  if (this != &right) {
    fRangeCuts = right.fRangeCuts;
    isModified = true;
  }
  return *this;
}

void G4ProductionCuts::SetProductionCut(G4double cut) {
  for (G4int i = 0; i < NumberOfG4CutIndex; ++i) SetProductionCut(cut, i);
}

void G4ProductionCuts::SetProductionCut(G4double cut, G4int index) {
  // Out-of-range indices are ignored silently and leave isModified as it was, including the -1
  // that GetIndex returns for an unknown particle or name.
  if (index < 0 || index >= NumberOfG4CutIndex) return;
  fRangeCuts[static_cast<std::size_t>(index)] = cut;
  isModified = true;
}

void G4ProductionCuts::SetProductionCut(G4double cut, G4ParticleDefinition* particle) {
  SetProductionCut(cut, GetIndex(particle));
}

void G4ProductionCuts::SetProductionCut(G4double cut, const G4String& pName) {
  SetProductionCut(cut, GetIndex(pName));
}

G4double G4ProductionCuts::GetProductionCut(G4int index) const {
  // A negative result marks an invalid index or an unknown name, not a stored cut.
  if (index < 0 || index >= NumberOfG4CutIndex) return -1.;
  return fRangeCuts[static_cast<std::size_t>(index)];
}

G4double G4ProductionCuts::GetProductionCut(const G4String& name) const {
  return GetProductionCut(GetIndex(name));
}

void G4ProductionCuts::SetProductionCuts(std::vector<G4double>& cut) {
  // Copies only the overlapping prefix: a vector of two values sets cut indices 0 and 1 and leaves
  // the rest unchanged.
  for (std::size_t i = 0; i < cut.size() && i < fRangeCuts.size(); ++i) {
    SetProductionCut(cut[i], static_cast<G4int>(i));
  }
}

G4int G4ProductionCuts::GetIndex(const G4String& name) {
  // Matching is exact and case-sensitive; any other name maps to -1.
  if (name == "gamma") return idxG4GammaCut;
  if (name == "e-") return idxG4ElectronCut;
  if (name == "e+") return idxG4PositronCut;
  if (name == "proton") return idxG4ProtonCut;
  return -1;
}

G4int G4ProductionCuts::GetIndex(const G4ParticleDefinition* ptcl) {
  return ptcl != nullptr ? GetIndex(ptcl->GetParticleName()) : -1;
}
