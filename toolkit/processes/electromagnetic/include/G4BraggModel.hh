// G4BraggModel: electronic stopping of slow hadrons and ions (below 2 MeV per proton mass), in
// the functional form of the ICRU Report 49 proton stopping powers (H.H. Andersen and J.F.
// Ziegler, Hydrogen Stopping Powers and Ranges in All Elements, 1977): at the proton's speed
// S = S_low S_high / (S_low + S_high), with
//  - S_low the velocity-proportional stopping of Lindhard and Scharff (Phys. Rev. 124 (1961)
//    128), 8 pi e^2 a_0 Z2 / (1 + Z2^(2/3))^(3/2) v/v_0 per atom, summed over the elements;
//  - S_high = 4 pi r_e^2 m c^2 n_el / beta^2 ln(1 + A4/T + A5 T), the non-relativistic Bethe
//    formula with A5 = 4 m_e / (M_p I) and A4 = 0.3 MeV, chosen so that water follows PSTAR
//    (ICRU 49) within a few per cent from 10 keV to 2 MeV.
// Instead of the fitted coefficients of the ICRU 49 tables the model takes these from theory, so
// it needs no data per element. Other particles scale by velocity, ions by their effective
// charge squared, but not below the ratio of Lindhard-Scharff's stopping of the ion (atomic
// number Z1: Z1^(7/6) Z2 / (Z1^(2/3) + Z2^(2/3))^(3/2)) to the proton's, which holds where the
// effective charge of a slow ion vanishes. The part above the cut is removed with the
// free-electron spectrum. Delta rays are sampled as in G4BetheBlochModel.
#ifndef G4BraggModel_hh
#define G4BraggModel_hh

#include "G4BetheBlochModel.hh"

class G4BraggModel : public G4BetheBlochModel {
 public:
  explicit G4BraggModel(const G4ParticleDefinition* p = nullptr, const G4String& nam = "Bragg");
  ~G4BraggModel() override = default;

  G4double ComputeDEDXPerVolume(const G4Material*, const G4ParticleDefinition*,
                                G4double kineticEnergy, G4double cutEnergy) override;

  // The electronic stopping power of a proton of kinetic energy T in the material.
  static G4double ProtonStoppingPower(const G4Material* material, G4double kineticEnergy);
};

#endif
