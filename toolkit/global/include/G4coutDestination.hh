// Where G4cout and G4cerr go. The default destination writes to std::cout and std::cerr; a
// session or a test installs its own through G4iosSetDestination() (or the UI manager) and
// receives every flushed message. Transformers may edit a message or drop it (return false).

#ifndef G4coutDestination_hh
#define G4coutDestination_hh

#include <functional>
#include <vector>

#include "G4String.hh"
#include "G4Types.hh"

class G4coutDestination {
 public:
  using Transformer = std::function<G4bool(G4String&)>;

  G4coutDestination() = default;
  virtual ~G4coutDestination() = default;

  void AddCoutTransformer(const Transformer& t) { transformersCout.push_back(t); }
  void AddCoutTransformer(Transformer&& t) { transformersCout.push_back(std::move(t)); }
  void AddCerrTransformer(const Transformer& t) { transformersCerr.push_back(t); }
  void AddCerrTransformer(Transformer&& t) { transformersCerr.push_back(std::move(t)); }
  virtual void ResetTransformers();

  virtual G4int ReceiveG4cout(const G4String& msg);
  virtual G4int ReceiveG4cerr(const G4String& msg);

  // Apply the transformers, then hand the message to ReceiveG4cout/ReceiveG4cerr.
  G4int ReceiveG4cout_(const G4String& msg);
  G4int ReceiveG4cerr_(const G4String& msg);

 protected:
  std::vector<Transformer> transformersCout;
  std::vector<Transformer> transformersCerr;
};

#endif
