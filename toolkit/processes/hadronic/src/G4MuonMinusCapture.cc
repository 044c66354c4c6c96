/*
 * Capture-at-rest process for the stopped negative muon only. The constructor installs a
 * mesic-atom cascade and a bound-decay model, then registers the given interaction or, when that
 * is null, a default capture model.
 */
#include "G4MuonMinusCapture.hh"

#include <ostream>

#include "G4MuonMinus.hh"
#include "detail/MesicAtomCascade.hh"
#include "detail/MuonMinusBoundDecay.hh"
#include "detail/MuonMinusCaptureModel.hh"

G4MuonMinusCapture::G4MuonMinusCapture(G4HadronicInteraction* hiptr)
    : G4HadronStoppingProcess("muMinusCaptureAtRest") {
  SetEmCascade(new detail::MesicAtomCascade);
  SetBoundDecay(new detail::MuonMinusBoundDecay);
  RegisterMe(hiptr != nullptr ? hiptr : new detail::MuonMinusCaptureModel);
}

G4bool G4MuonMinusCapture::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4MuonMinus::MuonMinus();
}

void G4MuonMinusCapture::ProcessDescription(std::ostream& outFile) const {
  outFile << "Stopped mu-: decay in orbit or nuclear capture; ";
  G4HadronStoppingProcess::ProcessDescription(outFile);
}
