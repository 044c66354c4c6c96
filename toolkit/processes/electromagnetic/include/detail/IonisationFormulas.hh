// Formulas of the ionisation models, written once for every model that needs them:
//  - the Berger-Seltzer stopping number of e- and e+ with a cut (ICRU Report 37 (1984) eqs.
//    2.4-2.5 and their restricted forms by M.J. Berger and S.M. Seltzer, NBSIR 82-2550 (1982));
//  - the largest energy transfer to a free electron (PDG, Passage of particles through matter);
//  - the shell correction C/Z of H. Bichsel's fit as given by Barkas and Berger (NASA SP-3013,
//    1964) and in W.R. Leo, Techniques for Nuclear and Particle Physics Experiments, eq. 2.33;
//  - the effective charge of a slow ion: for helium the fit of J.F. Ziegler, J.P. Biersack and
//    U. Littmark (The Stopping and Range of Ions in Solids, 1985), adopted by ICRU Report 49;
//    for heavier ions Barkas' z_eff = z (1 - exp(-125 beta z^(-2/3))) (W.H. Barkas, Nuclear
//    Research Emulsions, 1963).
#ifndef detail_IonisationFormulas_hh
#define detail_IonisationFormulas_hh

#include "globals.hh"

class G4Material;

namespace detail {

enum class Lepton { electron, positron };

// The bracket B of dE/dx = 2 pi r_e^2 m c^2 n_el / beta^2 * (B - delta): the Berger-Seltzer
// stopping number of a lepton of kinetic energy tau (in m c^2) losing less than deltaCut (in
// m c^2, at most tau/2 for e-, tau for e+) in a medium of mean excitation energy ionisation (in
// m c^2), without the density effect.
G4double BergerSeltzerStoppingNumber(Lepton lepton, G4double tau, G4double deltaCut,
                                     G4double ionisation);

// The largest kinetic energy a particle of mass M and kinetic energy T gives a free electron.
G4double MaxEnergyTransfer(G4double kineticEnergy, G4double mass);

// The kinetic energy at which a particle of mass M can give a free electron at most transfer
// (the inverse of MaxEnergyTransfer).
G4double MinEnergyForTransfer(G4double transfer, G4double mass);

// C/Z of the material at beta*gamma = eta, averaged over its electrons; the fit holds for
// eta >= 0.13 and is held at its value there below.
G4double ShellCorrectionOverZ(const G4Material* material, G4double eta);

// z_eff^2 / z^2 of a particle of charge z (in eplus) and speed beta.
G4double EffectiveChargeSquareRatio(G4double charge, G4double beta);

}  // namespace detail

#endif
