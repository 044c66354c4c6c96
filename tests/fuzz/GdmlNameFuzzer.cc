// Fuzz target: the names the GDML writer puts into its XML. The input, split at NUL bytes, names
// the objects of a small geometry: an element, two materials, solids (a Boolean one among them),
// volumes, placements and a sensitive detector. The geometry is written in both of the writer's
// naming modes (object addresses appended, or repeated names made unique) and read back by expat.
// Whatever the names, the document must be well-formed XML, every element, material, solid and
// volume name must be unique within its kind, every reference must name a written object of its
// kind, and a name that XML can carry as it is must read back unchanged.

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "G4Box.hh"
#include "G4Element.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4PVPlacement.hh"
#include "G4SystemOfUnits.hh"
#include "G4UnionSolid.hh"
#include "G4VSensitiveDetector.hh"
#include "detail/GdmlWriter.hh"

namespace {

// The document read back, shown when a check fails.
std::string gWritten;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::cerr << "GDML names: " << what << " in\n" << gWritten << std::endl;
  std::abort();
}

class NamedDetector : public G4VSensitiveDetector {
 public:
  NamedDetector() : G4VSensitiveDetector("detector") {}
  void Rename(const G4String& name) { SensitiveDetectorName = name; }
  G4bool ProcessHits(G4Step*, G4TouchableHistory*) override { return false; }
};

// Everything the input names, built once and renamed for each input.
struct Geometry {
  Geometry() {
    element = new G4Element("element", "El", 6., 12.011 * g / mole);
    for (G4Material*& material : materials) {
      material = new G4Material("material", 1. * g / cm3, 1);
      material->AddElement(element, 1.);
    }
    worldSolid = new G4Box("world", 1. * m, 1. * m, 1. * m);
    boxSolid = new G4Box("box", 1. * cm, 1. * cm, 1. * cm);
    partSolid = new G4Box("part", 1. * cm, 2. * cm, 1. * cm);
    unionSolid = new G4UnionSolid("union", partSolid, partSolid, nullptr, {0., 0., 1. * cm});
    world = new G4LogicalVolume(worldSolid, materials[0], "world");
    box = new G4LogicalVolume(boxSolid, materials[1], "box");
    joined = new G4LogicalVolume(unionSolid, materials[0], "joined");
    box->SetSensitiveDetector(&detector);
    placements[0] = new G4PVPlacement(nullptr, {0., 0., -10. * cm}, box, "box", world, false, 0);
    placements[1] = new G4PVPlacement(nullptr, {0., 0., 10. * cm}, box, "box", world, false, 1);
    placements[2] = new G4PVPlacement(nullptr, {}, joined, "joined", world, false, 0);
  }

  // Gives every object the next name of the list, or a name of its kind when the list ends.
  void Rename(const std::vector<std::string>& names) {
    std::size_t next = 0;
    const auto name = [&](const char* otherwise) {
      return G4String(next < names.size() ? names[next++] : otherwise);
    };
    element->SetName(name("element"));
    for (G4Material* material : materials) material->SetName(name("material"));
    for (G4VSolid* solid : {worldSolid, boxSolid, partSolid, unionSolid}) {
      solid->SetName(name("solid"));
    }
    for (G4LogicalVolume* volume : {world, box, joined}) volume->SetName(name("volume"));
    for (G4PVPlacement* placement : placements) placement->SetName(name("placement"));
    detector.Rename(name("detector"));
  }

  G4Element* element;
  G4Material* materials[2];
  G4VSolid* worldSolid;
  G4VSolid* boxSolid;
  G4VSolid* partSolid;
  G4VSolid* unionSolid;
  G4LogicalVolume* world;
  G4LogicalVolume* box;
  G4LogicalVolume* joined;
  G4PVPlacement* placements[3];
  NamedDetector detector;
};

// True when the text is valid UTF-8 made only of characters XML 1.0 allows.
bool PlainXmlText(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    std::uint32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07U;
    } else if (lead >= 0xE0) {
      length = lead <= 0xEF ? 3 : 0;
      code = lead & 0x0FU;
    } else if (lead >= 0xC2) {
      length = 2;
      code = lead & 0x1FU;
    } else if (lead >= 0x80) {
      return false;
    }
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) return false;
      code = (code << 6) | (next & 0x3FU);
    }
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF) return false;
    if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
        (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) {
      return false;
    }
    i += length;
  }
  return true;
}

// What the reader found: the names defined per kind (with repeats) and the references.
struct Document {
  std::map<std::string, std::vector<std::string>> defined;
  std::vector<std::pair<std::string, std::string>> references;  // kind, name
  std::vector<std::string> sensitiveDetectors;
};

const std::map<std::string, std::string> kDefinitionKinds = {
    {"element", "element"},   {"material", "material"},  {"box", "solid"},
    {"tube", "solid"},        {"trd", "solid"},          {"union", "solid"},
    {"subtraction", "solid"}, {"intersection", "solid"}, {"volume", "volume"}};
const std::map<std::string, std::string> kReferenceKinds = {
    {"fraction", "element"}, {"materialref", "material"}, {"solidref", "solid"}, {"first", "solid"},
    {"second", "solid"},     {"volumeref", "volume"},     {"world", "volume"}};

void StartElement(void* user, const XML_Char* tag, const XML_Char** attributes) {
  auto& document = *static_cast<Document*>(user);
  std::map<std::string, std::string> values;
  for (int i = 0; attributes[i] != nullptr; i += 2) values[attributes[i]] = attributes[i + 1];
  const auto definition = kDefinitionKinds.find(tag);
  if (definition != kDefinitionKinds.end()) {
    document.defined[definition->second].push_back(values["name"]);
  }
  const auto reference = kReferenceKinds.find(tag);
  if (reference != kReferenceKinds.end()) {
    document.references.emplace_back(reference->second, values["ref"]);
  }
  if (std::string(tag) == "auxiliary" && values["auxtype"] == "SensDet") {
    document.sensitiveDetectors.push_back(values["auxvalue"]);
  }
}

void EndElement(void*, const XML_Char*) {}

Document Read(const std::string& text) {
  Document document;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &document);
  XML_SetElementHandler(parser, StartElement, EndElement);
  const bool wellFormed =
      XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  Require(wellFormed, "not well-formed XML");
  return document;
}

void Check(const Geometry& geometry, const Document& document, bool addPointers) {
  for (const auto& [kind, names] : document.defined) {
    Require(std::set<std::string>(names.begin(), names.end()).size() == names.size(),
            "a name repeated within its kind");
  }
  for (const auto& [kind, name] : document.references) {
    const std::vector<std::string>& names = document.defined.at(kind);
    Require(std::find(names.begin(), names.end(), name) != names.end(), "a reference to no object");
  }
  Require(document.sensitiveDetectors.size() == 1, "not one SensDet");
  const std::string detector = geometry.detector.GetName();
  if (PlainXmlText(detector)) {
    Require(document.sensitiveDetectors[0] == detector, "the detector name changed");
  }
  // The element is the first object written, so its name needs no suffix to be unique.
  const std::string element = geometry.element->GetName();
  if (!addPointers && PlainXmlText(element)) {
    Require(document.defined.at("element")[0] == element, "the element name changed");
  }
}

std::vector<std::string> SplitAtNul(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> names(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      names.emplace_back();
    } else {
      names.back() += static_cast<char>(data[i]);
    }
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Geometry geometry;
  geometry.Rename(SplitAtNul(data, size));
  for (const bool addPointers : {false, true}) {
    detail::GdmlWriter writer(addPointers, true, "schema.xsd");
    Require(writer.Prepare(*geometry.world).empty(), "a solid the writer cannot write");
    std::ostringstream text;
    writer.Write(text, *geometry.world);
    gWritten = text.str();
    Check(geometry, Read(gWritten), addPointers);
  }
  return 0;
}
