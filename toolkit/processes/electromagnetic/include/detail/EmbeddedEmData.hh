// The data tables of the electromagnetic physics, compiled into the library from data/em/ at
// build time (the build generates each function's source from the file; see data/em/README.md
// for the sources of the numbers). Each returns the whole tab-separated file, header row first.
#ifndef detail_EmbeddedEmData_hh
#define detail_EmbeddedEmData_hh

#include <string_view>

namespace detail {

// NIST XCOM 3.1 photon cross sections per atom, Z = 1-100, 1 keV - 100 GeV (xcom_elements.tsv).
std::string_view XcomElementsText();
// Incoherent scattering function parameters per element (compton_scattering_function.tsv).
std::string_view ComptonScatteringFunctionText();
// Radiative correction factor of the Compton cross section (compton_radiative_correction.tsv).
std::string_view ComptonRadiativeCorrectionText();
// Atomic form factors for the Rayleigh angular distribution (rayleigh_form_factor.tsv).
std::string_view RayleighFormFactorText();
// Near-threshold corrections of the pair-production cross section (pair_corrections.tsv).
std::string_view PairCorrectionsText();

}  // namespace detail

#endif
