/*
 * Stores physics vector pointers together with a parallel flag array, vecFlag. push_back, insertAt
 * and resize keep vecFlag the same length as the table, and every entry they add or replace is
 * flagged true. The destructor only clears the pointers; clearAndDestroy also deletes the vectors.
 */
#include "G4PhysicsTable.hh"

#include <ostream>

G4PhysicsTable::G4PhysicsTable(std::size_t cap) {
  reserve(cap);
}

G4PhysicsTable::~G4PhysicsTable() {
  clear();
}

void G4PhysicsTable::push_back(G4PhysicsVector* vec) {
  std::vector<G4PhysicsVector*>::push_back(vec);
  vecFlag.push_back(true);
}

void G4PhysicsTable::insertAt(std::size_t i, G4PhysicsVector* vec) {
  // An index past the end grows the table so that i becomes its last slot.
  if (i >= size()) resize(i + 1);
  (*this)[i] = vec;
  vecFlag[i] = true;
}

void G4PhysicsTable::resize(std::size_t n, G4PhysicsVector* vec) {
  std::vector<G4PhysicsVector*>::resize(n, vec);
  vecFlag.resize(n, true);
}

void G4PhysicsTable::clearAndDestroy() {
  for (G4PhysicsVector* vec : *this) delete vec;
  clear();
  vecFlag.clear();
}

void G4PhysicsTable::ResetFlagArray() {
  vecFlag.assign(size(), true);
}

std::ostream& operator<<(std::ostream& out, G4PhysicsTable& table) {
  out << table.size() << '\n';
  for (std::size_t i = 0; i < table.size(); ++i) {
    out << i << '\n';
    // A null entry prints only its index.
    if (table[i] != nullptr) out << *table[i] << '\n';
  }
  return out;
}
