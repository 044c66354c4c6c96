/*
 * Capture-at-rest process for a stopped negative hadron. The constructor installs a mesic-atom
 * cascade and registers a pion-minus absorption model. The process applies only to the particle
 * given at construction or, when that is null, only to the negative pion.
 */
#include "G4HadronicAbsorptionBertini.hh"

#include <ostream>

#include "G4PionMinus.hh"
#include "detail/MesicAtomCascade.hh"
#include "detail/PionMinusAbsorptionAtRest.hh"

G4HadronicAbsorptionBertini::G4HadronicAbsorptionBertini(G4ParticleDefinition* pdef)
    : G4HadronStoppingProcess("hBertiniCaptureAtRest"), pdefApplicable(pdef) {
  SetEmCascade(new detail::MesicAtomCascade);
  RegisterMe(new detail::PionMinusAbsorptionAtRest);
}

G4bool G4HadronicAbsorptionBertini::IsApplicable(const G4ParticleDefinition& p) {
  if (pdefApplicable != nullptr) return &p == pdefApplicable;
  return &p == G4PionMinus::PionMinus();
}

void G4HadronicAbsorptionBertini::ProcessDescription(std::ostream& outFile) const {
  outFile << "Stopped negative pion: absorption by the nucleus; ";
  G4HadronStoppingProcess::ProcessDescription(outFile);
}
