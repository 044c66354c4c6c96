// A colour with opacity, components in [0, 1] (values outside are clamped), with the named
// colours of Geant4 11 (G4Colour::Red(), ...) and the map of colour names that commands accept
// ("red", "grey", ...; looked up without regard to case).

#ifndef G4Colour_hh
#define G4Colour_hh

#include <iosfwd>
#include <map>

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4Colour {
 public:
  G4Colour(G4double r = 1., G4double g = 1., G4double b = 1., G4double a = 1.);
  // From a vector of (red, green, blue), opacity 1.
  G4Colour(G4ThreeVector);

  G4double GetRed() const { return red; }
  G4double GetGreen() const { return green; }
  G4double GetBlue() const { return blue; }
  G4double GetAlpha() const { return alpha; }
  void SetRed(G4double r);
  void SetGreen(G4double g);
  void SetBlue(G4double b);
  void SetAlpha(G4double a);
  operator G4ThreeVector() const { return G4ThreeVector(red, green, blue); }

  G4bool operator==(const G4Colour& c) const;
  G4bool operator!=(const G4Colour& c) const { return !(*this == c); }

  static G4Colour White() { return G4Colour(1., 1., 1.); }
  static G4Colour Gray() { return G4Colour(0.5, 0.5, 0.5); }
  static G4Colour Grey() { return G4Colour(0.5, 0.5, 0.5); }
  static G4Colour Black() { return G4Colour(0., 0., 0.); }
  static G4Colour Brown() { return G4Colour(0.45, 0.25, 0.); }
  static G4Colour Red() { return G4Colour(1., 0., 0.); }
  static G4Colour Green() { return G4Colour(0., 1., 0.); }
  static G4Colour Blue() { return G4Colour(0., 0., 1.); }
  static G4Colour Cyan() { return G4Colour(0., 1., 1.); }
  static G4Colour Magenta() { return G4Colour(1., 0., 1.); }
  static G4Colour Yellow() { return G4Colour(1., 1., 0.); }

  // Finds the colour of a name in the map; false (result unchanged) for an unknown name.
  static G4bool GetColour(const G4String& key, G4Colour& result);
  static const std::map<G4String, G4Colour>& GetMap();

  friend std::ostream& operator<<(std::ostream&, const G4Colour&);

 private:
  static G4double Clamp(G4double value);
  G4double red;
  G4double green;
  G4double blue;
  G4double alpha;
};

#endif
