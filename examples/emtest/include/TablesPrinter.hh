// TablesPrinter: the "emtest tables" listing for a particle in a material: per energy the
// restricted dE/dx (with the couple's cut, summed over the particle's processes) and the total
// one (MeV cm2/g), the CSDA range (g/cm2) and each electromagnetic process's cross section per
// volume (1/cm), as G4EmCalculator gives them.
#ifndef TablesPrinter_hh
#define TablesPrinter_hh

#include <iosfwd>
#include <vector>

class G4Material;
class G4ParticleDefinition;

class TablesPrinter {
 public:
  TablesPrinter(const G4ParticleDefinition* particle, const G4Material* material);
  // The energies, or 1 keV to 10 GeV with ten points per decade when empty.
  void Print(std::ostream& out, std::vector<double> energies) const;

 private:
  const G4ParticleDefinition* fParticle;
  const G4Material* fMaterial;
};

#endif
