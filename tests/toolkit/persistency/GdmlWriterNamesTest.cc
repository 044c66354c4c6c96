// Names in the GDML the writer makes: markup is escaped, tabs and line ends are kept as
// character references, bytes XML cannot hold become '_', and names stay unique within their
// kind even where a suffix could repeat another object's name. The cases include the inputs the
// fuzz target gdml_names found (tests/fuzz/gdml_names).

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "G4Box.hh"
#include "G4LogicalVolume.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4SystemOfUnits.hh"
#include "detail/GdmlWriter.hh"

namespace {

struct NamingCase {
  const char* what;
  std::vector<std::string> names;    // of the boxes placed in the world, in order
  std::vector<std::string> written;  // their names in the GDML, without addresses
};

const NamingCase kCases[] = {
    {"markup escaped",
     {"a&b<c>", "\"q\"", "it's"},
     {"a&amp;b&lt;c&gt;", "&quot;q&quot;", "it&apos;s"}},
    {"blanks kept",
     {"tab\there", "line\nend", "cr\rhere"},
     {"tab&#9;here", "line&#10;end", "cr&#13;here"}},
    {"no XML character",
     {"\x01"
      "ctl",
      "\xff\xfe", "cut\xc3"},
     {"_ctl", "__", "cut_"}},
    {"UTF-8 kept",
     {"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"},
     {"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"}},
    {"repeats numbered", {"x", "x", "x"}, {"x", "x_1", "x_2"}},
    // Found by fuzzing: the second "a" took the name "a_1" that the third box has.
    {"suffix not taken twice", {"a", "a", "a_1"}, {"a", "a_1", "a_1_1"}},
    {"broken names repeat", {"\x01", "\x02", "_"}, {"_", "__1", "__2"}},
};

std::vector<std::string> WrittenBoxNames(const std::vector<std::string>& names) {
  G4Material* air = G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR");
  auto* world = new G4LogicalVolume(new G4Box("world", 1. * m, 1. * m, 1. * m), air, "world");
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* box = new G4LogicalVolume(new G4Box(names[i], 1. * cm, 1. * cm, 1. * cm), air, "box");
    new G4PVPlacement(nullptr, {0., 0., 10. * cm * static_cast<double>(i)}, box, "box", world,
                      false, static_cast<G4int>(i));
  }
  detail::GdmlWriter writer(false, false, "schema.xsd");
  std::ostringstream text;
  writer.Write(text, *world);
  std::vector<std::string> written;
  const std::string gdml = text.str();
  const std::regex box("<box lunit=\"mm\" name=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(gdml.begin(), gdml.end(), box); it != std::sregex_iterator();
       ++it) {
    written.push_back((*it)[1]);
  }
  written.pop_back();  // the world's, written last
  return written;
}

TEST(GdmlWriterNames, AreEscapedMadeWritableAndUnique) {
  for (const NamingCase& c : kCases) {
    EXPECT_EQ(WrittenBoxNames(c.names), c.written) << c.what;
  }
}

}  // namespace
