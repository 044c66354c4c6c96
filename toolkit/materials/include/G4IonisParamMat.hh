// Ionisation parameters of a material for Bethe-Bloch energy loss: mean excitation energy
// (NIST/ICRU 37 for NIST materials, else Bragg's rule), plasma energy, Sternheimer density-
// effect parameters (the Sternheimer, Berger and Seltzer 1984 fits where tabulated, else the
// Sternheimer-Peierls parametrisation, Phys. Rev. B 3 (1971) 3681), and the Birks constant
// of scintillators (0 unless set).

#ifndef G4IonisParamMat_hh
#define G4IonisParamMat_hh

#include "globals.hh"

class G4Material;

class G4IonisParamMat {
 public:
  explicit G4IonisParamMat(const G4Material* material);
  ~G4IonisParamMat() = default;

  G4IonisParamMat(const G4IonisParamMat&) = delete;
  G4IonisParamMat& operator=(const G4IonisParamMat&) = delete;

  // Sets I and recomputes the density-effect parameters.
  void SetMeanExcitationEnergy(G4double value);
  G4double GetMeanExcitationEnergy() const { return fMeanExcitationEnergy; }
  G4double GetLogMeanExcEnergy() const { return fLogMeanExcEnergy; }
  // Plasma energy hbar*omega_p = hbar c sqrt(4 pi n_el r_e).
  G4double GetPlasmaEnergy() const { return fPlasmaEnergy; }

  // Density effect delta(x) = 2 ln10 x - Cbar + a (x1 - x)^m between x0 and x1, with
  // x = log10(beta gamma); delta0 * 10^(2 (x - x0)) below x0.
  G4double GetCdensity() const { return fCdensity; }
  G4double GetMdensity() const { return fMdensity; }
  G4double GetAdensity() const { return fAdensity; }
  G4double GetX0density() const { return fX0density; }
  G4double GetX1density() const { return fX1density; }
  G4double GetD0density() const { return fD0density; }
  void SetDensityEffectParameters(G4double cd, G4double md, G4double ad, G4double x0, G4double x1,
                                  G4double d0);
  G4double DensityCorrection(G4double x) const { return GetDensityCorrection(x); }
  G4double GetDensityCorrection(G4double x) const;

  void SetBirksConstant(G4double value) { fBirks = value; }
  G4double GetBirksConstant() const { return fBirks; }
  void SetMeanEnergyPerIonPair(G4double value) { fMeanEnergyPerIon = value; }
  G4double GetMeanEnergyPerIonPair() const { return fMeanEnergyPerIon; }

 private:
  G4double BraggMeanExcitationEnergy() const;
  void ComputeDensityEffectParameters();

  const G4Material* fMaterial;
  G4double fMeanExcitationEnergy = 0.;
  G4double fLogMeanExcEnergy = 0.;
  G4double fPlasmaEnergy = 0.;
  G4double fCdensity = 0.;
  G4double fMdensity = 0.;
  G4double fAdensity = 0.;
  G4double fX0density = 0.;
  G4double fX1density = 0.;
  G4double fD0density = 0.;
  G4double fBirks = 0.;
  G4double fMeanEnergyPerIon = 0.;
};

#endif
