// G4MuBetheBlochModel: ionisation by muons above 1 GeV: the Bethe-Bloch model with the radiative
// correction to the delta-ray spectrum of S.R. Kelner, R.P. Kokoulin and A.A. Petrukhin (Phys.
// Atom. Nucl. 60 (1997) 576), dsigma/de -> dsigma/de (1 + alpha/2pi ln(1 + 2e/m_e)
// [ln(4 E (E - e) / M^2) - ln(1 + 2e/m_e)]), E the muon's total energy, e the transfer (above
// 1 keV). Stopping power and cross section integrate the correction numerically (Simpson in
// ln e); sampling rejects with the factor.
#ifndef G4MuBetheBlochModel_hh
#define G4MuBetheBlochModel_hh

#include "G4BetheBlochModel.hh"

class G4MuBetheBlochModel : public G4BetheBlochModel {
 public:
  explicit G4MuBetheBlochModel(const G4ParticleDefinition* p = nullptr,
                               const G4String& nam = "MuBetheBloch");
  ~G4MuBetheBlochModel() override = default;

  G4double ComputeCrossSectionPerElectron(const G4ParticleDefinition*, G4double kineticEnergy,
                                          G4double cutEnergy, G4double maxEnergy);
  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double kineticEnergy,
                                      G4double Z, G4double A, G4double cutEnergy,
                                      G4double maxEnergy) override;
  G4double CrossSectionPerVolume(const G4Material*, const G4ParticleDefinition*,
                                 G4double kineticEnergy, G4double cutEnergy,
                                 G4double maxEnergy) override;
  G4double ComputeDEDXPerVolume(const G4Material*, const G4ParticleDefinition*,
                                G4double kineticEnergy, G4double cutEnergy) override;
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 private:
  // The correction factor for a transfer e by a muon of total energy E.
  G4double RadiativeFactor(G4double transfer, G4double totalEnergy) const;
  // Integral over [e1, e2] of e^power (dsigma0/de)(factor - 1 + extra) per electron, with
  // extra 1 for the full corrected spectrum and 0 for the correction alone.
  G4double IntegrateSpectrum(G4double e1, G4double e2, G4double kineticEnergy, G4int power,
                             G4double extra) const;

  G4double lowestTransfer;
};

#endif
