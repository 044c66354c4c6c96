/*
 * Defines the neutron with encoding 2112, baryon number +1 and a width derived from its lifetime,
 * and marks it unstable. Its magnetic moment is expressed in magnetons of the proton mass, the
 * same unit the deuteron and He3 use.
 */
#include "G4Neutron.hh"

#include "G4SystemOfUnits.hh"
#include "detail/DefinitionInstance.hh"
#include "detail/ParticleData.hh"

namespace pdg = detail::pdg2024;

G4Neutron* G4Neutron::theInstance = nullptr;

G4Neutron::G4Neutron()
    : G4ParticleDefinition(
          "neutron", pdg::kNeutronMass, pdg::WidthFromLifetime(pdg::kNeutronLifetime), 0.0, 1, +1,
          0, 1, -1, 0, "baryon", 0, +1, 2112, false, pdg::kNeutronLifetime, nullptr, false,
          "nucleon", 0, pdg::kNeutronMagneticMoment * pdg::Magneton(pdg::kProtonMass)) {}

G4Neutron* G4Neutron::Definition() {
  return detail::DefinitionInstance(theInstance, "neutron", "G4Neutron",
                                    [] { return new G4Neutron(); });
}
