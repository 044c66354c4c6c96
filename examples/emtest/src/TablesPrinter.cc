/*
 * Prints a header for one particle and material, then one line per energy. Each line holds the
 * restricted and total stopping power and the CSDA range, all converted to mass units with the
 * density, followed by the cross section per volume of each energy-loss, discrete or
 * multiple-scattering process attached to the particle. All values come from G4EmCalculator.
 */
#include "TablesPrinter.hh"

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>

#include "G4EmCalculator.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4SystemOfUnits.hh"
#include "G4VEmProcess.hh"
#include "G4VEnergyLossProcess.hh"
#include "G4VMultipleScattering.hh"

TablesPrinter::TablesPrinter(const G4ParticleDefinition* particle, const G4Material* material)
    : fParticle(particle), fMaterial(material) {}

void TablesPrinter::Print(std::ostream& out, std::vector<double> energies) const {
  if (energies.empty()) {
    // Makes 71 points at 1 keV times 10^(i/10) for i from 0 to 70: 1 keV, about 1.26 keV, and so
    // on up to 10 GeV.
    for (int i = 0; i <= 70; ++i) energies.push_back(1. * keV * std::pow(10., i / 10.));
  }
  std::vector<std::string> processes;
  const G4ProcessVector* list = fParticle->GetProcessManager()->GetProcessList();
  for (std::size_t i = 0; i < list->entries(); ++i) {
    const G4VProcess* process = (*list)[static_cast<G4int>(i)];
    // Only processes of the three electromagnetic base classes get a column, and they keep the
    // order of the process list.
    if (dynamic_cast<const G4VEnergyLossProcess*>(process) != nullptr ||
        dynamic_cast<const G4VEmProcess*>(process) != nullptr ||
        dynamic_cast<const G4VMultipleScattering*>(process) != nullptr) {
      processes.push_back(process->GetProcessName());
    }
  }
  // The density in g/cm3 turns MeV/cm into MeV cm2/g and cm into g/cm2. For example, 3.9 MeV/cm in
  // silicon at 2.33 g/cm3 gives about 1.67 MeV cm2/g.
  const double density = fMaterial->GetDensity() / (g / cm3);
  out << "# " << fParticle->GetParticleName() << " in " << fMaterial->GetName() << " (" << density
      << " g/cm3)\n"
      << "# E(MeV)  dEdx_restricted(MeV*cm2/g)  dEdx_total(MeV*cm2/g)  CSDA_range(g/cm2)";
  for (const std::string& name : processes) out << "  sigma_" << name << "(1/cm)";
  out << "\n";
  G4EmCalculator calculator;
  const auto flags = out.flags();
  out << std::setprecision(6);
  for (double energy : energies) {
    // A particle without energy loss (a photon) has no range: "inf".
    const double range = calculator.GetCSDARange(energy, fParticle, fMaterial);
    out << energy / MeV << "  "
        << calculator.GetDEDX(energy, fParticle, fMaterial) / (MeV / cm) / density << "  "
        << calculator.ComputeTotalDEDX(energy, fParticle, fMaterial) / (MeV / cm) / density << "  ";
    // A range of DBL_MAX or more is printed as "inf".
    if (range < DBL_MAX) {
      out << range / cm * density;
    } else {
      out << "inf";
    }
    for (const std::string& name : processes) {
      // Multiplying by cm expresses the cross section per volume in 1/cm.
      out << "  " << calculator.GetCrossSectionPerVolume(energy, fParticle, name, fMaterial) * cm;
    }
    out << "\n";
  }
  out.flags(flags);
}
