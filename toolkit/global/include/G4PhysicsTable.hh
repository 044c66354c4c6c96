// G4PhysicsTable: a table of physics vectors, one per material-cuts couple (or per element).
// It owns nothing by itself: clearAndDestroy deletes the vectors. A flag per entry marks the
// vectors that must be recomputed (the couples whose material or cuts changed).
#ifndef G4PhysicsTable_hh
#define G4PhysicsTable_hh

#include <iosfwd>
#include <vector>

#include "G4PhysicsVector.hh"
#include "globals.hh"

class G4PhysicsTable : public std::vector<G4PhysicsVector*> {
 public:
  G4PhysicsTable() = default;
  explicit G4PhysicsTable(std::size_t cap);
  virtual ~G4PhysicsTable();
  G4PhysicsTable(const G4PhysicsTable&) = delete;
  G4PhysicsTable& operator=(const G4PhysicsTable&) = delete;

  G4PhysicsVector*& operator()(std::size_t i) { return (*this)[i]; }
  G4PhysicsVector* operator()(std::size_t i) const { return (*this)[i]; }

  void push_back(G4PhysicsVector* vec);
  void insert(G4PhysicsVector* vec) { push_back(vec); }
  // Places vec at index i, growing the table with empty entries as needed.
  void insertAt(std::size_t i, G4PhysicsVector* vec);
  std::size_t entries() const { return size(); }
  std::size_t length() const { return size(); }
  G4bool isEmpty() const { return empty(); }

  // Deletes every vector and empties the table.
  void clearAndDestroy();
  void resize(std::size_t n, G4PhysicsVector* vec = nullptr);

  // Flags: true means "needs to be (re)built".
  void ResetFlagArray();
  G4bool GetFlag(std::size_t i) const { return i < vecFlag.size() && vecFlag[i]; }
  void ClearFlag(std::size_t i) {
    if (i < vecFlag.size()) vecFlag[i] = false;
  }
  void SetFlag(std::size_t i) {
    if (i < vecFlag.size()) vecFlag[i] = true;
  }

  friend std::ostream& operator<<(std::ostream& out, G4PhysicsTable& table);

 private:
  std::vector<G4bool> vecFlag;
};

#endif
