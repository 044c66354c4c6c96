/*
 * Renders a logical-volume tree as GDML in two passes. Prepare first marks the volumes whose
 * displaced solid cannot be folded into a placement. It then walks the tree depth first, recording
 * elements, materials, solids and volumes in dependency order and noting the first unsupported
 * solid. Write emits those lists in order, so every reference points to something already written.
 * NameOf gives each object one XML-safe name and caches it, so all references to an object repeat
 * the same text.
 */
#include "detail/GdmlWriter.hh"

#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>

#include "G4BooleanSolid.hh"
#include "G4Box.hh"
#include "G4DisplacedSolid.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSensitiveDetector.hh"

namespace detail {

namespace {

// The length of the UTF-8 sequence at text[i] when it encodes a character XML 1.0 allows
// (tab, line feed and carriage return among the controls; no surrogates, U+FFFE or U+FFFF),
// else 0.
std::size_t XmlCharacterLength(const G4String& text, std::size_t i) {
  // Bytes below 0x80 are single ASCII characters; among the controls only tab, line feed and
  // carriage return are allowed in XML.
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return (lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r') ? 1 : 0;
  std::size_t length = 0;
  std::uint32_t code = 0;
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would exceed
  // U+10FFFF, so these fall to the rejecting branch. The lead keeps 5, 4 or 3 payload bits by
  // length.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected rather than read past the end.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    // Each continuation byte must have the form 10xxxxxx and adds six bits. Example: E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC, with length 3.
    if ((next & 0xC0U) != 0x80U) return 0;
    code = (code << 6) | (next & 0x3FU);
  }
  // Rejects overlong encodings, whose code would fit a shorter sequence. For example, E0 80 80
  // decodes to 0, which is below 0x800.
  const std::uint32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  const G4bool allowed = code >= shortest && code <= 0x10FFFF &&
                         !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
  return allowed ? length : 0;
}

// The text with every byte that is not part of a character XML can hold replaced by '_'.
G4String XmlText(const G4String& text) {
  G4String out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = XmlCharacterLength(text, i);
    // Only one byte is replaced and scanning resumes at the next byte, so a truncated sequence
    // becomes one underscore per byte.
    if (length == 0) {
      out += '_';
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

// XML text as an attribute value: markup characters become entities, and tab, line feed and
// carriage return character references, which a reader keeps (it reads them plain as blanks).
G4String Escaped(const G4String& text) {
  // Works byte by byte. Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so those bytes
  // never match a case and pass through unchanged.
  G4String out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      // XML readers turn literal tab, line feed and carriage return in attribute values into
      // spaces, while character references keep them.
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Used for free text that is not an object name, such as element symbols, detector names and the
// schema location; NameOf applies the same two steps to names.
G4String AttributeValue(const G4String& text) {
  return Escaped(XmlText(text));
}

// Any state other than solid, liquid or gas is written as undefined.
const char* StateName(G4State state) {
  switch (state) {
    case kStateSolid:
      return "solid";
    case kStateLiquid:
      return "liquid";
    case kStateGas:
      return "gas";
    default:
      return "undefined";
  }
}

// Every axis other than x and y maps to z.
const char* AxisName(EAxis axis) {
  switch (axis) {
    case kXAxis:
      return "x";
    case kYAxis:
      return "y";
    default:
      return "z";
  }
}

}  // namespace

GdmlWriter::GdmlWriter(G4bool addPointers, G4bool exportSD, const G4String& schemaLocation)
    : fAddPointers(addPointers), fExportSD(exportSD), fSchemaLocation(schemaLocation) {}

// Decomposes R = Rz(z) Ry(y) Rx(x): the bottom row gives x from zy and zz, y comes from -zx, and
// the first column gives z from yx and xx, with cosb as |cos y|. Example: a 30 degree turn about z
// has xx = cos30, yx = sin30 and zx = zy = 0, giving (0, 0, 30 degrees).
G4ThreeVector GdmlWriter::Angles(const G4RotationMatrix& m) {
  const G4double cosb = std::sqrt(m.xx() * m.xx() + m.yx() * m.yx());
  if (cosb > 16 * std::numeric_limits<G4double>::epsilon()) {
    return G4ThreeVector(std::atan2(m.zy(), m.zz()), std::atan2(-m.zx(), cosb),
                         std::atan2(m.yx(), m.xx()));
  }
  // Near y = ±90 degrees, x and z cannot be separated, so z is set to 0 and the remaining rotation
  // is read into x from the second column.
  return G4ThreeVector(std::atan2(-m.yz(), m.yy()), std::atan2(-m.zx(), cosb), 0.);
}

G4String GdmlWriter::NameOf(const void* object, const G4String& name, const char* kind) {
  // The first name chosen for an object is cached and reused for every later reference.
  auto known = fNames.find(object);
  if (known != fNames.end()) return known->second;
  const G4String text = XmlText(name);
  G4String unique = text;
  if (fAddPointers) {
    std::ostringstream os;
    // Appends the address in the form the stream prints a pointer.
    os << text << object;
    unique = os.str();
  } else {
    // A suffix may make the name of another object ("box", "box", "box_1"): count on until free.
    std::set<G4String>& taken = fTakenNames[kind];
    // The counter is kept per kind and name and never restarts, and names need only differ within
    // one kind. Example: if an object named box_1 is seen first, two solids named box become box
    // and box_2.
    int& suffix = fLastSuffix[G4String(kind) + ":" + text];
    while (!taken.insert(unique).second) unique = text + "_" + std::to_string(++suffix);
  }
  // Uniqueness is checked on the unescaped text; the escaped form is what is cached and written.
  return fNames[object] = Escaped(unique);
}

void GdmlWriter::CollectMaterial(const G4Material& material) {
  // fSeen is shared by elements, materials, solids and volumes and keyed by address, so each is
  // collected once. Elements are listed before the first material that uses them.
  if (!fSeen.insert(&material).second) return;
  for (std::size_t i = 0; i < material.GetNumberOfElements(); ++i) {
    const G4Element* element = material.GetElement(static_cast<G4int>(i));
    if (fSeen.insert(element).second) fElements.push_back(element);
  }
  fMaterials.push_back(&material);
}

void GdmlWriter::CollectSolid(const G4VSolid& solid) {
  // A solid is marked seen only after its constituents are collected, so fSolids lists the
  // constituents before the solids that refer to them.
  if (fSeen.count(&solid) != 0) return;
  const bool known = dynamic_cast<const G4Box*>(&solid) || dynamic_cast<const G4Tubs*>(&solid) ||
                     dynamic_cast<const G4Trd*>(&solid) ||
                     dynamic_cast<const G4DisplacedSolid*>(&solid) ||
                     dynamic_cast<const G4BooleanSolid*>(&solid);
  // Only the first unsupported solid is reported; collection still continues.
  if (!known && fUnsupported.empty()) {
    fUnsupported = "solid " + solid.GetName() + " of type " + solid.GetEntityType();
  }
  if (const auto* displaced = dynamic_cast<const G4DisplacedSolid*>(&solid)) {
    // A displaced solid contributes only its underlying constituent. Inside a boolean, the
    // displacement of an operand becomes that operand's position and rotation rather than a solid
    // of its own.
    CollectSolid(*displaced->GetConstituentMovedSolid());
  } else if (dynamic_cast<const G4BooleanSolid*>(&solid) != nullptr) {
    for (G4int i = 0; i < 2; ++i) {
      const G4VSolid* part = solid.GetConstituentSolid(i);
      if (const auto* moved = dynamic_cast<const G4DisplacedSolid*>(part)) {
        part = moved->GetConstituentMovedSolid();
      }
      CollectSolid(*part);
    }
  }
  fSeen.insert(&solid);
  fSolids.push_back(&solid);
}

void GdmlWriter::MarkUnfoldable(const G4LogicalVolume& top) {
  // The top volume has no placement that could carry a displacement, and a replica is written
  // without a position or rotation. Such volumes keep their displaced solid and write it as a
  // union.
  fUnfoldable.insert(&top);
  std::set<const G4LogicalVolume*> visited;
  std::vector<const G4LogicalVolume*> pending{&top};
  while (!pending.empty()) {
    const G4LogicalVolume* lv = pending.back();
    pending.pop_back();
    // A logical volume may be placed many times; visited stops it from being expanded again.
    if (!visited.insert(lv).second) continue;
    for (std::size_t i = 0; i < lv->GetNoDaughters(); ++i) {
      const G4VPhysicalVolume* pv = lv->GetDaughter(i);
      // Marked even if the same volume is also placed normally elsewhere, because its solid is
      // written once for all of its placements.
      if (pv->IsReplicated()) fUnfoldable.insert(pv->GetLogicalVolume());
      pending.push_back(pv->GetLogicalVolume());
    }
  }
}

const G4DisplacedSolid* GdmlWriter::FoldedDisplacement(const G4LogicalVolume& lv) const {
  // Also null for a volume whose solid is not displaced.
  if (fUnfoldable.count(&lv) != 0) return nullptr;
  return dynamic_cast<const G4DisplacedSolid*>(lv.GetSolid());
}

const G4VSolid& GdmlWriter::WrittenSolid(const G4LogicalVolume& lv) const {
  const G4DisplacedSolid* folded = FoldedDisplacement(lv);
  // For a folded volume the constituent is written and referenced, and the displacement moves into
  // each of its physvols.
  return folded != nullptr ? *folded->GetConstituentMovedSolid() : *lv.GetSolid();
}

void GdmlWriter::Collect(const G4LogicalVolume& lv) {
  if (fSeen.count(&lv) != 0) return;
  // Daughters are collected before the volume itself, so fVolumes lists each volume after the
  // volumes it places, and the top comes last.
  for (std::size_t i = 0; i < lv.GetNoDaughters(); ++i) {
    Collect(*lv.GetDaughter(i)->GetLogicalVolume());
  }
  fSeen.insert(&lv);
  CollectSolid(WrittenSolid(lv));
  // A volume without a material gets no materialref.
  if (lv.GetMaterial() != nullptr) CollectMaterial(*lv.GetMaterial());
  fVolumes.push_back(&lv);
}

void GdmlWriter::WriteMaterials(std::ostream& out) {
  out << "  <materials>\n";
  for (const G4Element* element : fElements) {
    // Atomic mass is divided by g/mole so that the number matches the unit attribute; the other
    // values follow the same pattern.
    out << "    <element Z=\"" << element->GetZasInt() << "\" formula=\""
        << AttributeValue(element->GetSymbol()) << "\" name=\""
        << NameOf(element, element->GetName(), "element") << "\">\n"
        << "      <atom unit=\"g/mole\" value=\"" << element->GetA() / (g / mole) << "\"/>\n"
        << "    </element>\n";
  }
  for (const G4Material* material : fMaterials) {
    out << "    <material name=\"" << NameOf(material, material->GetName(), "material")
        << "\" state=\"" << StateName(material->GetState()) << "\">\n"
        << "      <T unit=\"K\" value=\"" << material->GetTemperature() / kelvin << "\"/>\n"
        << "      <P unit=\"pascal\" value=\"" << material->GetPressure() / hep_pascal << "\"/>\n"
        << "      <MEE unit=\"eV\" value=\""
        << material->GetIonisation()->GetMeanExcitationEnergy() / eV << "\"/>\n"
        << "      <D unit=\"g/cm3\" value=\"" << material->GetDensity() / (g / cm3) << "\"/>\n";
    // Composition is written as mass fractions, one for each element, in the material's own
    // element order.
    for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
      const G4Element* element = material->GetElement(static_cast<G4int>(i));
      out << "      <fraction n=\"" << material->GetFractionVector()[i] << "\" ref=\""
          << NameOf(element, element->GetName(), "element") << "\"/>\n";
    }
    out << "    </material>\n";
  }
  out << "  </materials>\n\n";
}

void GdmlWriter::WriteTransform(std::ostream& out, const char* indent, const G4String& name,
                                const char* positionTag, const char* rotationTag,
                                const G4ThreeVector& position,
                                const G4RotationMatrix* frameRotation) {
  // A zero translation or an identity rotation is left out entirely.
  if (position.mag2() > 0) {
    out << indent << "<" << positionTag << " name=\"" << name << "_pos\" unit=\"mm\" x=\""
        << position.x() << "\" y=\"" << position.y() << "\" z=\"" << position.z() << "\"/>\n";
  }
  if (frameRotation != nullptr && !frameRotation->isIdentity()) {
    // Dividing by deg gives degrees, matching the unit attribute.
    const G4ThreeVector a = Angles(*frameRotation) / deg;
    out << indent << "<" << rotationTag << " name=\"" << name << "_rot\" unit=\"deg\" x=\"" << a.x()
        << "\" y=\"" << a.y() << "\" z=\"" << a.z() << "\"/>\n";
  }
}

void GdmlWriter::WriteSolid(std::ostream& out, const G4VSolid& solid) {
  // Only the solid kinds that CollectSolid accepts have a branch here; TryWrite stops before Write
  // whenever Prepare has reported another kind.
  const G4String name = NameOf(&solid, solid.GetName(), "solid");
  if (const auto* box = dynamic_cast<const G4Box*>(&solid)) {
    // Geant4 holds half lengths and GDML takes full lengths, hence the doubling.
    out << "    <box lunit=\"mm\" name=\"" << name << "\" x=\"" << 2 * box->GetXHalfLength()
        << "\" y=\"" << 2 * box->GetYHalfLength() << "\" z=\"" << 2 * box->GetZHalfLength()
        << "\"/>\n";
  } else if (const auto* tubs = dynamic_cast<const G4Tubs*>(&solid)) {
    out << "    <tube aunit=\"deg\" deltaphi=\"" << tubs->GetDeltaPhiAngle() / deg
        << "\" lunit=\"mm\" name=\"" << name << "\" rmax=\"" << tubs->GetOuterRadius()
        << "\" rmin=\"" << tubs->GetInnerRadius() << "\" startphi=\""
        << tubs->GetStartPhiAngle() / deg << "\" z=\"" << 2 * tubs->GetZHalfLength() << "\"/>\n";
  } else if (const auto* trd = dynamic_cast<const G4Trd*>(&solid)) {
    out << "    <trd lunit=\"mm\" name=\"" << name << "\" x1=\"" << 2 * trd->GetXHalfLength1()
        << "\" x2=\"" << 2 * trd->GetXHalfLength2() << "\" y1=\"" << 2 * trd->GetYHalfLength1()
        << "\" y2=\"" << 2 * trd->GetYHalfLength2() << "\" z=\"" << 2 * trd->GetZHalfLength()
        << "\"/>\n";
  } else if (const auto* displaced = dynamic_cast<const G4DisplacedSolid*>(&solid)) {
    // Reached only for a displaced solid left unfolded, on the top volume or a replicated one.
    // Both operands are the same moved constituent under the same transform, so the union equals
    // that one solid.
    const G4VSolid* moved = displaced->GetConstituentMovedSolid();
    const G4String ref = NameOf(moved, moved->GetName(), "solid");
    const G4RotationMatrix frame = displaced->GetFrameRotation();
    out << "    <union name=\"" << name << "\">\n"
        << "      <first ref=\"" << ref << "\"/>\n"
        << "      <second ref=\"" << ref << "\"/>\n";
    WriteTransform(out, "      ", name + "_first", "firstposition", "firstrotation",
                   displaced->GetObjectTranslation(), &frame);
    WriteTransform(out, "      ", name, "position", "rotation", displaced->GetObjectTranslation(),
                   &frame);
    out << "    </union>\n";
  } else if (dynamic_cast<const G4BooleanSolid*>(&solid) != nullptr) {
    const G4String type = solid.GetEntityType();
    // Any boolean type other than union or subtraction is written as intersection.
    const char* tag = (type == "G4UnionSolid")         ? "union"
                      : (type == "G4SubtractionSolid") ? "subtraction"
                                                       : "intersection";
    out << "    <" << tag << " name=\"" << name << "\">\n";
    const G4VSolid* parts[2] = {solid.GetConstituentSolid(0), solid.GetConstituentSolid(1)};
    const G4DisplacedSolid* moves[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      moves[i] = dynamic_cast<const G4DisplacedSolid*>(parts[i]);
      // A displaced operand is referenced through its underlying solid, and its displacement is
      // written as that operand's transform.
      if (moves[i] != nullptr) parts[i] = moves[i]->GetConstituentMovedSolid();
    }
    out << "      <first ref=\"" << NameOf(parts[0], parts[0]->GetName(), "solid") << "\"/>\n"
        << "      <second ref=\"" << NameOf(parts[1], parts[1]->GetName(), "solid") << "\"/>\n";
    for (int i = 0; i < 2; ++i) {
      if (moves[i] == nullptr) continue;
      const G4RotationMatrix frame = moves[i]->GetFrameRotation();
      // The first operand uses the firstposition and firstrotation tags, and a _first suffix keeps
      // its element names apart from the second operand's.
      WriteTransform(out, "      ", i == 0 ? G4String(name + "_first") : name,
                     i == 0 ? "firstposition" : "position", i == 0 ? "firstrotation" : "rotation",
                     moves[i]->GetObjectTranslation(), &frame);
    }
    out << "    </" << tag << ">\n";
  }
}

void GdmlWriter::WriteVolume(std::ostream& out, const G4LogicalVolume& lv) {
  out << "    <volume name=\"" << NameOf(&lv, lv.GetName(), "volume") << "\">\n";
  if (lv.GetMaterial() != nullptr) {
    out << "      <materialref ref=\""
        << NameOf(lv.GetMaterial(), lv.GetMaterial()->GetName(), "material") << "\"/>\n";
  }
  const G4VSolid& solid = WrittenSolid(lv);
  out << "      <solidref ref=\"" << NameOf(&solid, solid.GetName(), "solid") << "\"/>\n";
  for (std::size_t i = 0; i < lv.GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* pv = lv.GetDaughter(i);
    const G4LogicalVolume* daughter = pv->GetLogicalVolume();
    const G4String volumeRef = NameOf(daughter, daughter->GetName(), "volume");
    // A replica is written with its axis, count, width and offset, and it carries no position or
    // rotation.
    if (pv->IsReplicated()) {
      EAxis axis;
      G4int copies;
      G4double width, offset;
      G4bool consuming;
      pv->GetReplicationData(axis, copies, width, offset, consuming);
      out << "      <replicavol number=\"" << copies << "\">\n"
          << "        <volumeref ref=\"" << volumeRef << "\"/>\n"
          << "        <replicate_along_axis>\n"
          << "          <direction " << AxisName(axis) << "=\"1\"/>\n"
          << "          <width unit=\"mm\" value=\"" << width << "\"/>\n"
          << "          <offset unit=\"mm\" value=\"" << offset << "\"/>\n"
          << "        </replicate_along_axis>\n"
          << "      </replicavol>\n";
      continue;
    }
    const G4String pvName = NameOf(pv, pv->GetName(), "physvol");
    out << "      <physvol copynumber=\"" << pv->GetCopyNo() << "\" name=\"" << pvName << "\">\n"
        << "        <volumeref ref=\"" << volumeRef << "\"/>\n";
    // Folds the displacement into this placement. With Rd and td from the displacement and Rp and
    // tp from the placement, the translation is tp + Rp td and the frame rotation is Rd^-1 Rp^-1,
    // the inverse of Rp Rd.
    if (const G4DisplacedSolid* folded = FoldedDisplacement(*daughter)) {
      // Constituent frame to mother frame: x -> Rp (Rd x + td) + tp.
      const G4RotationMatrix placementObject = pv->GetObjectRotationValue();
      const G4RotationMatrix frame = folded->GetFrameRotation() * placementObject.inverse();
      WriteTransform(out, "        ", pvName, "position", "rotation",
                     pv->GetTranslation() + placementObject * folded->GetObjectTranslation(),
                     &frame);
    } else {
      // GetRotation supplies the frame rotation that WriteTransform expects, and WriteTransform
      // also accepts a null rotation.
      WriteTransform(out, "        ", pvName, "position", "rotation", pv->GetTranslation(),
                     pv->GetRotation());
    }
    out << "      </physvol>\n";
  }
  const G4VSensitiveDetector* detector = lv.GetSensitiveDetector();
  // The auxiliary is written only when export was asked for and the volume has a detector.
  if (fExportSD && detector != nullptr) {
    out << "      <auxiliary auxtype=\"SensDet\" auxvalue=\"" << AttributeValue(detector->GetName())
        << "\"/>\n";
  }
  out << "    </volume>\n";
}

G4String GdmlWriter::Prepare(const G4LogicalVolume& top) {
  MarkUnfoldable(top);
  Collect(top);
  return fUnsupported;
}

void GdmlWriter::Write(std::ostream& out, const G4LogicalVolume& top) {
  // Lets Write run without a prior Prepare. After Prepare, fUnfoldable holds at least the top, so
  // the lists are not gathered twice.
  if (fUnfoldable.empty()) Prepare(top);
  out << std::setprecision(
      15);  // shortest form of the values as written (1.6, not 1.6000000000000001)
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
      << "<gdml xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      << "xsi:noNamespaceSchemaLocation=\"" << AttributeValue(fSchemaLocation) << "\">\n\n"
      << "  <define/>\n\n";
  // Sections follow dependency order: materials, then solids, then volumes, each list already
  // ordered so that references point backwards.
  WriteMaterials(out);
  out << "  <solids>\n";
  for (const G4VSolid* solid : fSolids) WriteSolid(out, *solid);
  out << "  </solids>\n\n  <structure>\n";
  for (const G4LogicalVolume* lv : fVolumes) WriteVolume(out, *lv);
  // NameOf returns the name the top volume already received in the structure section.
  out << "  </structure>\n\n"
      << "  <setup name=\"Default\" version=\"1.0\">\n"
      << "    <world ref=\"" << NameOf(&top, top.GetName(), "volume") << "\"/>\n"
      << "  </setup>\n\n</gdml>\n";
}

}  // namespace detail
