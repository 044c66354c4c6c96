#include "G4EmSaturation.hh"

#include "G4IonisParamMat.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

G4EmSaturation::G4EmSaturation(G4int verb) : verbose(verb) {}

G4double G4EmSaturation::VisibleEnergyDeposition(const G4ParticleDefinition* particle,
                                                 const G4MaterialCutsCouple* couple,
                                                 G4double length, G4double edepTotal,
                                                 G4double edepNIEL) const {
  if (edepTotal <= 0.) return 0.;
  if (couple == nullptr || particle == nullptr) return edepTotal;
  const G4double birks = couple->GetMaterial()->GetIonisation()->GetBirksConstant();
  if (birks <= 0. || particle->GetPDGCharge() == 0. || length <= 0.) return edepTotal;
  const G4double niel = std::min(std::max(edepNIEL, 0.), edepTotal);
  const G4double ionising = edepTotal - niel;
  return ionising / (1. + birks * ionising / length) + niel;
}

void G4EmSaturation::DumpBirksCoefficients() {
  G4cout << "### Birks coefficients used in run time" << G4endl;
  for (const G4Material* material : *G4Material::GetMaterialTable()) {
    const G4double birks = material->GetIonisation()->GetBirksConstant();
    if (birks > 0.) {
      G4cout << "   " << material->GetName() << "  " << birks * MeV / mm << " mm/MeV" << G4endl;
    }
  }
}
