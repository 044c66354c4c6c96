// G4BaryonConstructor: defines the baryons of this toolkit, proton and neutron.

#ifndef G4BaryonConstructor_hh
#define G4BaryonConstructor_hh

class G4BaryonConstructor {
 public:
  static void ConstructParticle();
};

#endif
