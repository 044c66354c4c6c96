/*
 * Binds the generic bremsstrahlung model to the muon cross-section type, with a low-energy limit
 * of 1 GeV, and builds one cross section per material from the particle's mass.
 */
#include "G4MuBremsstrahlungModel.hh"

#include "G4SystemOfUnits.hh"

G4MuBremsstrahlungModel::G4MuBremsstrahlungModel(const G4ParticleDefinition* p, const G4String& nam)
    : detail::BremsstrahlungModel<detail::MuonBremsCrossSection>(nam, 1. * GeV) {
  fParticle = p;
}

std::unique_ptr<detail::MuonBremsCrossSection> G4MuBremsstrahlungModel::MakeCrossSection(
    const G4Material& material, const G4ParticleDefinition& particle) const {
  return std::make_unique<detail::MuonBremsCrossSection>(material, particle.GetPDGMass());
}

G4double G4MuBremsstrahlungModel::HighestTransfer(const detail::MuonBremsCrossSection& xs,
                                                  G4double kineticEnergy) const {
  // The per-material cross section supplies the kinematic photon-energy limit.
  return xs.MaxPhotonEnergy(kineticEnergy);
}
