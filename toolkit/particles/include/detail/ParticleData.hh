// Particle properties of the bundled definitions, from the Review of Particle Physics,
// S. Navas et al. (Particle Data Group), Phys. Rev. D 110, 030001 (2024) ("PDG 2024"), in the
// toolkit's units (MeV, ns). Widths of long-lived particles are hbar/tau.
// Magnetic moments are (1 + a) e hbar / 2m for the leptons and multiples of the nuclear
// magneton e hbar / 2 m_p for the nucleons, in MeV/tesla.

#ifndef detail_ParticleData_hh
#define detail_ParticleData_hh

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "globals.hh"

namespace detail::pdg2024 {

// Charged leptons.
inline const G4double kElectronMass = 0.51099895000 * MeV;
inline const G4double kElectronAnomaly = 1.15965218059e-3;  // (g - 2) / 2
inline const G4double kMuonMass = 105.6583755 * MeV;
inline const G4double kMuonLifetime = 2.1969811e-6 * s;
inline const G4double kMuonAnomaly = 1.16592059e-3;  // (g - 2) / 2

// Pions.
inline const G4double kChargedPionMass = 139.57039 * MeV;
inline const G4double kChargedPionLifetime = 2.6033e-8 * s;
inline const G4double kNeutralPionMass = 134.9768 * MeV;
inline const G4double kNeutralPionLifetime = 8.43e-17 * s;

// Branching ratios. pi+ -> mu+ nu_mu: 99.98770 +- 0.00004 %; pi+ -> e+ nu_e:
// (1.230 +- 0.004) x 1e-4; pi0 -> gamma gamma: 98.823 +- 0.034 % (the Dalitz mode e+ e- gamma,
// 1.174 %, is not modelled).
inline const G4double kPionToMuonNeutrinoBR = 0.999877;
inline const G4double kPionToElectronNeutrinoBR = 1.230e-4;
inline const G4double kNeutralPionToTwoGammaBR = 0.98823;

// Nucleons. Magnetic moments in nuclear magnetons.
inline const G4double kProtonMass = 938.27208816 * MeV;
inline const G4double kProtonMagneticMoment = 2.79284734463;
inline const G4double kNeutronMass = 939.56542052 * MeV;
inline const G4double kNeutronLifetime = 878.4 * s;
inline const G4double kNeutronMagneticMoment = -1.91304273;

// Light nuclei (CODATA 2018 masses; magnetic moments in nuclear magnetons).
inline const G4double kDeuteronMass = 1875.61294257 * MeV;
inline const G4double kDeuteronMagneticMoment = 0.8574382338;
inline const G4double kTritonMass = 2808.92113298 * MeV;
inline const G4double kTritonMagneticMoment = 2.9789624656;
inline const G4double kHelion3Mass = 2808.39160743 * MeV;
inline const G4double kHelion3MagneticMoment = -2.127625307;
inline const G4double kAlphaMass = 3727.3794066 * MeV;

// Width of a state of mean life tau.
inline G4double WidthFromLifetime(G4double lifetime) {
  return hbar_Planck / lifetime;
}

// e hbar / 2m for a particle of mass m (MeV/tesla).
inline G4double Magneton(G4double mass) {
  return 0.5 * eplus * hbar_Planck * c_squared / mass;
}

}  // namespace detail::pdg2024

#endif
