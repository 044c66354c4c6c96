// G4IonConstructor: defines the nuclei with classes of their own (deuteron, triton, He3,
// alpha) and GenericIon, the template of the nuclei that G4IonTable makes on demand.
#ifndef G4IonConstructor_hh
#define G4IonConstructor_hh

class G4IonConstructor {
 public:
  static void ConstructParticle();
};

#endif
