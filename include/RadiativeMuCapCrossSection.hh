// RadiativeMuCapCrossSection: the cross section of radiative muon capture on zirconium as the
// experiment parametrised it, a sixth-order polynomial in the muon momentum p (MeV/c), valid from
// 20 to 50 MeV/c, in units of 1e-28 (the barn in m2). G4RadiativeMuonCaptureProcess uses the
// same polynomial (Polynomial) for its mean free path and registers this data set with the
// hadronic framework, to which it declares itself applicable to no element: the framework's
// cross sections of the process are zero, and GetMicroscopicCrossSection of the process gives 0.
//
// The Geant4 9 interface of the data set (IsApplicable, IsZAApplicable, GetCrossSection,
// GetIsoZACrossSection, with a temperature) is kept; Geant4 11's virtual interface routes to it.

#ifndef RadiativeMuCapCrossSection_hh
#define RadiativeMuCapCrossSection_hh

#include "G4VCrossSectionDataSet.hh"
#include "globals.hh"

class G4DynamicParticle;
class G4Element;
class G4Isotope;
class G4Material;
class G4ParticleDefinition;

class RadiativeMuCapCrossSection : public G4VCrossSectionDataSet {
 public:
  RadiativeMuCapCrossSection();
  // Data sets are deleted by the toolkit's data-set registry at the end of the program.
  ~RadiativeMuCapCrossSection() override;

  // sigma(p) = (9.043734 + 1.81284 p - 0.2418358 p^2 + 0.01081611 p^3 - 0.0002335374 p^4
  //             + 2.483614e-06 p^5 - 1.045962e-08 p^6) * 1e-28, p in MeV/c;
  // e.g. sigma(30 MeV/c) = 1.3731472e-28.
  static G4double Polynomial(G4double momentum);

  // Prints the element, the particle's energy and the answer of IsZAApplicable for the element's
  // Z and A rounded to the nearest integer; returns that answer.
  G4bool IsApplicable(const G4DynamicParticle* particle, const G4Element* element);
  // False for every nucleus.
  G4bool IsZAApplicable(const G4DynamicParticle* particle, G4double Z, G4double A);
  // The cross section of 91Zr, whatever the element.
  G4double GetCrossSection(const G4DynamicParticle* particle, const G4Element* element,
                           G4double temperature);
  // Polynomial of the muon momentum sqrt((T + m)^2 - m_mu^2); Z, A and temperature do not enter.
  G4double GetIsoZACrossSection(const G4DynamicParticle* particle, G4double Z, G4double A,
                                G4double temperature);

  // Geant4 11's interface: applicability through IsZAApplicable (silently, since the framework
  // asks for every element of every material), cross sections through GetCrossSection and
  // GetIsoZACrossSection at the material's temperature.
  G4bool IsElementApplicable(const G4DynamicParticle* particle, G4int Z,
                             const G4Material* material) override;
  G4bool IsIsoApplicable(const G4DynamicParticle* particle, G4int Z, G4int A,
                         const G4Element* element, const G4Material* material) override;
  G4double GetElementCrossSection(const G4DynamicParticle* particle, G4int Z,
                                  const G4Material* material) override;
  G4double GetIsoCrossSection(const G4DynamicParticle* particle, G4int Z, G4int A,
                              const G4Isotope* isotope, const G4Element* element,
                              const G4Material* material) override;

  // Nothing to build or dump: the polynomial is closed-form.
  void BuildPhysicsTable(const G4ParticleDefinition&) override;
  void DumpPhysicsTable(const G4ParticleDefinition&) override;
};

#endif
