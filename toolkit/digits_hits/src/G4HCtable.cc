/*
 * Registers collections in two parallel lists of names; the index they share is the collection ID.
 */
#include "G4HCtable.hh"

G4int G4HCtable::Register(const G4String& SDname, const G4String& HCname) {
  for (std::size_t i = 0; i < HClist.size(); ++i) {
    if (HClist[i] == HCname && SDlist[i] == SDname) return -1;
  }
  HClist.push_back(HCname);
  SDlist.push_back(SDname);
  // After the push the new entry is last, so the first collection registered gets ID 0.
  return entries() - 1;
}

G4int G4HCtable::GetCollectionID(const G4String& HCname) const {
  const std::size_t slash = HCname.find('/');
  G4int found = -1;
  for (std::size_t i = 0; i < HClist.size(); ++i) {
    const G4bool match = slash == std::string::npos ? HClist[i] == HCname
                                                    : SDlist[i] == HCname.substr(0, slash) &&
                                                          HClist[i] == HCname.substr(slash + 1);
    if (!match) continue;
    // A second match means two detectors use this bare collection name, which is reported as -2.
    if (found >= 0) return -2;
    found = static_cast<G4int>(i);
  }
  return found;
}
