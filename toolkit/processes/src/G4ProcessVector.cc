/*
 * Keeps an ordered list of process pointers in pProcVector, with lookup by pointer and
 * bounds-checked insertion and removal. Failures are reported as -1, false or nullptr rather than
 * by exceptions.
 */
#include "G4ProcessVector.hh"

#include <algorithm>

G4int G4ProcessVector::index(G4VProcess* aProcess) const {
  const auto found = std::find(pProcVector.begin(), pProcVector.end(), aProcess);
  return found == pProcVector.end() ? -1 : static_cast<G4int>(found - pProcVector.begin());
}

G4bool G4ProcessVector::insertAt(G4int i, G4VProcess* aProcess) {
  // An index equal to the current size is accepted, so insertAt(size, p) appends at the end.
  if (i < 0 || static_cast<std::size_t>(i) > pProcVector.size()) return false;
  pProcVector.insert(pProcVector.begin() + i, aProcess);
  return true;
}

G4VProcess* G4ProcessVector::removeAt(G4int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= pProcVector.size()) return nullptr;
  G4VProcess* removed = pProcVector[static_cast<std::size_t>(i)];
  // Only the pointer leaves the list; the process object itself is handed back to the caller
  // untouched.
  pProcVector.erase(pProcVector.begin() + i);
  return removed;
}

G4VProcess* G4ProcessVector::removeLast() {
  if (pProcVector.empty()) return nullptr;
  G4VProcess* removed = pProcVector.back();
  pProcVector.pop_back();
  return removed;
}
