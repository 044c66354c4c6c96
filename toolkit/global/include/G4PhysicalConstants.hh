// Physical constants in the toolkit's units, brought into the global namespace as Geant4 11
// code expects. Values are CLHEP's (Units/PhysicalConstants.h, CODATA 2006 / PDG 2008 in this
// CLHEP release); Bohr_magneton and nuclear_magneton, which this release lacks, are defined here
// from the same constants as CLHEP 2.4 defines them.

#ifndef G4PhysicalConstants_hh
#define G4PhysicalConstants_hh

#include "CLHEP/Units/PhysicalConstants.h"

using CLHEP::alpha_rcl2;
using CLHEP::amu;
using CLHEP::amu_c2;
using CLHEP::Avogadro;
using CLHEP::Bohr_radius;
using CLHEP::c_light;
using CLHEP::c_squared;
using CLHEP::classic_electr_radius;
using CLHEP::e_squared;
using CLHEP::electron_charge;
using CLHEP::electron_Compton_length;
using CLHEP::electron_mass_c2;
using CLHEP::elm_coupling;
using CLHEP::epsilon0;
using CLHEP::fine_structure_const;
using CLHEP::h_Planck;
using CLHEP::halfpi;
using CLHEP::hbar_Planck;
using CLHEP::hbarc;
using CLHEP::hbarc_squared;
using CLHEP::k_Boltzmann;
using CLHEP::kGasThreshold;
using CLHEP::mu0;
using CLHEP::neutron_mass_c2;
using CLHEP::pi;
using CLHEP::pi2;
using CLHEP::proton_mass_c2;
using CLHEP::STP_Pressure;
using CLHEP::STP_Temperature;
using CLHEP::twopi;
using CLHEP::twopi_mc2_rcl2;
using CLHEP::universe_mean_density;

namespace detail::constants {
// mu_B = e hbar / (2 m_e), in MeV/tesla.
const double Bohr_magneton =
    (CLHEP::eplus * CLHEP::hbarc * CLHEP::c_light) / (2 * CLHEP::electron_mass_c2);
// mu_N = e hbar / (2 m_p), in MeV/tesla.
const double nuclear_magneton =
    (CLHEP::eplus * CLHEP::hbarc * CLHEP::c_light) / (2 * CLHEP::proton_mass_c2);
}  // namespace detail::constants

using detail::constants::Bohr_magneton;
using detail::constants::nuclear_magneton;

#endif
