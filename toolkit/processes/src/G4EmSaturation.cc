/*
 * Converts the energy deposited in a step into its visible part by Birks' law, using the Birks
 * constant of the step's material. VisibleEnergyDeposition picks the case: photon, neutral or
 * zero-length step, or charged step. QuenchedStopping handles deposits treated as a particle
 * slowing to rest, dividing by the range that G4LossTableManager returns for that particle.
 */
#include "G4EmSaturation.hh"

#include <cfloat>

#include "G4Electron.hh"
#include "G4IonisParamMat.hh"
#include "G4LossTableManager.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleDefinition.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

G4EmSaturation::G4EmSaturation(G4int verb) : verbose(verb) {}

G4double G4EmSaturation::QuenchedStopping(const G4ParticleDefinition* particle,
                                          const G4MaterialCutsCouple* couple, G4double birks,
                                          G4double energy) {
  if (energy <= 0.) return 0.;
  const G4double range = G4LossTableManager::Instance()->GetRange(particle, energy, couple);
  // A range of DBL_MAX is what the loss table manager returns when no process is found, and then
  // the energy passes unquenched, as it does for a non-positive range. Energy over range is the
  // mean stopping power: with birks 0.1 mm/MeV, 1 MeV and 0.5 mm this gives 1/(1+0.2) ≈ 0.83 MeV.
  if (range <= 0. || range == DBL_MAX) return energy;
  return energy / (1. + birks * energy / range);
}

G4double G4EmSaturation::VisibleEnergyDeposition(const G4ParticleDefinition* particle,
                                                 const G4MaterialCutsCouple* couple,
                                                 G4double length, G4double edepTotal,
                                                 G4double edepNIEL) const {
  if (edepTotal <= 0.) return 0.;
  if (couple == nullptr || particle == nullptr) return edepTotal;
  const G4double birks = couple->GetMaterial()->GetIonisation()->GetBirksConstant();
  if (birks <= 0.) return edepTotal;
  // A photon's whole deposit is quenched as if an electron of that energy stopped.
  if (particle->GetPDGEncoding() == 22) {
    return QuenchedStopping(G4Electron::Definition(), couple, birks, edepTotal);
  }
  // The non-ionising part is clamped into [0, edepTotal] and quenched as a proton of that energy.
  const G4double niel = std::min(std::max(edepNIEL, 0.), edepTotal);
  const G4double visibleNiel = QuenchedStopping(G4Proton::Definition(), couple, birks, niel);
  // Without charge or a step length there is no stopping power for the ionising part, so only the
  // non-ionising part is quenched.
  if (particle->GetPDGCharge() == 0. || length <= 0.) return edepTotal - niel + visibleNiel;
  const G4double ionising = edepTotal - niel;
  // Birks' law with dE/dx = ionising/length: 2 MeV over 1 mm with birks 0.1 mm/MeV gives 2/(1+0.2)
  // ≈ 1.67 MeV.
  return ionising / (1. + birks * ionising / length) + visibleNiel;
}

void G4EmSaturation::DumpBirksCoefficients() {
  G4cout << "### Birks coefficients used in run time" << G4endl;
  for (const G4Material* material : *G4Material::GetMaterialTable()) {
    const G4double birks = material->GetIonisation()->GetBirksConstant();
    // Only materials with a positive constant are listed, since a non-positive one turns quenching
    // off.
    if (birks > 0.) {
      G4cout << "   " << material->GetName() << "  " << birks * MeV / mm << " mm/MeV" << G4endl;
    }
  }
}
