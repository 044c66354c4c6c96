/*
 * Prints the geometry tree below a physical volume, one line per placement, with as much detail as
 * the verbosity asks for. Print writes the guidance header, clears the set of logical volumes
 * already expanded, and hands the top volume to PrintVolume. PrintVolume then recurses into the
 * daughters. Below verbosity 10, a logical volume's contents are listed only at its first
 * appearance, so the set must be empty at the start of each print. The last digit of the verbosity
 * picks the detail level, and a level of 4 or more adds a mass summary at the end.
 */
#include "detail/AsciiTree.hh"

#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"

namespace detail {

void AsciiTree::PrintGuidance(std::ostream& out) const {
  out << "#  Set verbosity with \"/vis/ASCIITree/verbose <verbosity>\":\n"
      << "#    <  10: notifies but does not print details of repeated volumes.\n"
      << "#    >= 10: prints all physical volumes.\n"
      << "#  The level of detail is given by verbosity%10:\n"
      << "#  for each volume:\n"
      << "#    >=  0: physical volume name.\n"
      << "#    >=  1: logical volume name (and sensitive detector, if any).\n"
      << "#    >=  2: solid name and type.\n"
      << "#    >=  3: volume and density.\n"
      << "#    >=  5: daughter-subtracted volume and mass.\n"
      << "#    >=  6: physical volume dump.\n"
      << "#  and in the summary at the end of printing:\n"
      << "#    >=  4: daughter-included mass of top physical volume(s) in scene to depth "
         "specified.\n"
      << "#  Now printing with verbosity " << fVerbosity << "\n";
}

// Each line is indented two spaces per depth. A replicated volume prints -1 and its multiplicity
// instead of a copy number.
void AsciiTree::PrintVolume(std::ostream& out, G4VPhysicalVolume& pv, G4int depth) {
  const G4int detail = fVerbosity % 10;
  G4LogicalVolume& lv = *pv.GetLogicalVolume();
  G4VSolid& solid = *lv.GetSolid();
  out << G4String(2 * static_cast<std::size_t>(depth), ' ') << '"' << pv.GetName() << "\":";
  if (pv.IsReplicated()) {
    out << "-1 (" << pv.GetMultiplicity() << " replicas)";
  } else {
    out << pv.GetCopyNo();
  }
  if (detail >= 1) {
    out << " / \"" << lv.GetName() << '"';
    if (lv.GetSensitiveDetector() != nullptr) out << " (SD)";
  }
  if (detail >= 2) out << " / \"" << solid.GetName() << "\"(" << solid.GetEntityType() << ")";
  const G4Material* material = lv.GetMaterial();
  if (detail >= 3) {
    out << ", " << G4BestUnit(solid.GetCubicVolume(), "Volume");
    if (material != nullptr) {
      out << ", " << G4BestUnit(material->GetDensity(), "Volumic Mass") << " ("
          << material->GetName() << ")";
    }
  }
  // Subtracts each daughter's solid volume times its multiplicity from the mother's volume. For
  // example, a 1000 mm3 mother holding a placement of 300 mm3 and a replica of 2 x 200 mm3 leaves
  // 300 mm3, which is then multiplied by the mother's density.
  if (detail >= 5 && material != nullptr) {
    const G4double whole = solid.GetCubicVolume();
    G4double volume = whole;
    for (std::size_t i = 0; i < lv.GetNoDaughters(); ++i) {
      const G4VPhysicalVolume* daughter = lv.GetDaughter(i);
      volume -=
          daughter->GetMultiplicity() * daughter->GetLogicalVolume()->GetSolid()->GetCubicVolume();
    }
    // Daughters filling their mother exactly (replicas) leave rounding noise only.
    if (std::fabs(volume) < 1e-9 * whole) volume = 0.;
    if (volume == 0.) {
      out << ", 0 mm3 (daughter-subtracted), 0 g (daughter-subtracted mass)";
    } else {
      out << ", " << G4BestUnit(volume, "Volume") << " (daughter-subtracted), "
          << G4BestUnit(volume * material->GetDensity(), "Mass") << " (daughter-subtracted mass)";
    }
  }
  if (detail >= 6 && !pv.IsReplicated()) {
    const G4RotationMatrix rotation = pv.GetObjectRotationValue();
    out << ", translation " << G4BestUnit(pv.GetTranslation(), "Length") << ", rotation ("
        << rotation.xx() << ' ' << rotation.xy() << ' ' << rotation.xz() << "; " << rotation.yx()
        << ' ' << rotation.yy() << ' ' << rotation.yz() << "; " << rotation.zx() << ' '
        << rotation.zy() << ' ' << rotation.zz() << ")";
  }
  // insert(...).second is true only the first time this logical volume is seen. Below verbosity
  // 10, later placements of the same logical volume are noted but not descended into.
  const bool expand = fVerbosity >= 10 || fExpanded.insert(&lv).second;
  if (!expand && lv.GetNoDaughters() > 0) out << " (contents as above)";
  out << "\n";
  if (!expand) return;
  for (std::size_t i = 0; i < lv.GetNoDaughters(); ++i) {
    PrintVolume(out, *lv.GetDaughter(i), depth + 1);
  }
}

// Clearing fExpanded here makes every call list the first occurrence of each logical volume in
// full again.
void AsciiTree::Print(std::ostream& out, G4VPhysicalVolume& top) {
  PrintGuidance(out);
  fExpanded.clear();
  PrintVolume(out, top, 0);
  // The summary is printed only for the top volume, at detail level 4 or more.
  if (fVerbosity % 10 >= 4) {
    G4LogicalVolume& lv = *top.GetLogicalVolume();
    out << "Calculating mass(es)...\n"
        << "Overall volume of \"" << top.GetName() << "\":" << top.GetCopyNo() << ", is "
        << G4BestUnit(lv.GetSolid()->GetCubicVolume(), "Volume")
        << " and the daughter-included mass to unlimited depth is "
        << G4BestUnit(lv.GetMass(true), "Mass") << "\n";
  }
  out << std::flush;
}

}  // namespace detail
