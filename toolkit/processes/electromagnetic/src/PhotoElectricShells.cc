/*
 * Turns the XCOM absorption edges into the shell table read by the photoelectric sampler, and
 * forwards photoelectric cross sections to XcomTable.
 */
#include "detail/PhotoElectricShells.hh"

#include "G4Exception.hh"
#include "detail/XcomTable.hh"

namespace detail {

PhotoElectricShells BuildPhotoElectricShells(G4int Z) {
  const XcomElement& element = XcomTable::Instance().Element(Z);
  PhotoElectricShells shells;
  // This check comes first because the binding and share arrays have a fixed size.
  if (element.edges.size() > PhotoElectricShells::kMaxShells) {
    G4ExceptionDescription ed;
    ed << "Z = " << Z << " has " << element.edges.size() << " absorption edges, at most "
       << PhotoElectricShells::kMaxShells << " are supported";
    G4Exception("detail::BuildPhotoElectricShells()", "em0020", FatalException, ed);
  }
  for (const XcomEdge& edge : element.edges) {
    shells.binding[shells.count] = edge.energy;
    // This is the fraction of absorption above the edge owed to this shell: a jump ratio of 5
    // gives 1 - 1/5 = 0.8.
    shells.share[shells.count] = 1. - 1. / edge.jumpRatio;
    ++shells.count;
  }
  return shells;
}

G4double PhotoElectricCrossSectionPerAtom(G4int Z, G4double energy) {
  return XcomTable::Instance().CrossSection(Z, XcomChannel::photoelectric, energy);
}

}  // namespace detail
