// G4Neutron: the neutron (PDG code 2112): PDG 2024 mass, lifetime and magnetic moment. It is
// unstable but has no decay table here (beta decay is not modelled).
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Neutron_hh
#define G4Neutron_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Neutron : public G4ParticleDefinition {
 public:
  static G4Neutron* Definition();
  static G4Neutron* NeutronDefinition() { return Definition(); }
  static G4Neutron* Neutron() { return Definition(); }

 private:
  G4Neutron();
  ~G4Neutron() override = default;

  static G4Neutron* theInstance;
};

#endif
