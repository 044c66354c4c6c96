// G4PhysicsVector: a tabulated function y(E) on ascending energy nodes, the storage of every
// physics table (cross sections, stopping powers, ranges). Lookup finds the bin (in constant
// time on log or linear grids, by bisection with a per-call hint on free grids) and
// interpolates linearly or, once FillSecondDerivatives has run, with a cubic spline. Outside
// the nodes the end values are returned.
#ifndef G4PhysicsVector_hh
#define G4PhysicsVector_hh

#include <fstream>
#include <iosfwd>
#include <vector>

#include "G4Log.hh"
#include "G4PhysicsVectorType.hh"
#include "globals.hh"

class G4PhysicsVector {
 public:
  explicit G4PhysicsVector(G4bool spline = false);
  G4PhysicsVector(const G4PhysicsVector&) = default;
  G4PhysicsVector& operator=(const G4PhysicsVector&) = default;
  virtual ~G4PhysicsVector() = default;

  G4bool operator==(const G4PhysicsVector& right) const = delete;
  G4bool operator!=(const G4PhysicsVector& right) const = delete;

  // The value at energy; lastidx is a bin hint that the call updates.
  inline G4double Value(G4double energy, std::size_t& lastidx) const;
  inline G4double Value(G4double energy) const;
  // Same as Value, with the energy's natural logarithm already known (log grids use it).
  inline G4double LogVectorValue(G4double energy, G4double theLogEnergy) const;
  // Older interface: isOutRange is always false, as in Geant4 11.
  inline G4double GetValue(G4double energy, G4bool& isOutRange) const;

  inline G4double operator[](std::size_t index) const { return dataVector[index]; }
  inline G4double operator()(std::size_t index) const { return dataVector[index]; }
  void PutValue(std::size_t index, G4double value);

  inline G4double Energy(std::size_t index) const { return binVector[index]; }
  G4double GetLowEdgeEnergy(std::size_t index) const { return binVector[index]; }
  inline G4double GetMinEnergy() const { return edgeMin; }
  inline G4double GetMaxEnergy() const { return edgeMax; }
  inline G4double GetMinValue() const { return numberOfNodes > 0 ? dataVector[0] : 0.0; }
  inline G4double GetMaxValue() const {
    return numberOfNodes > 0 ? dataVector[numberOfNodes - 1] : 0.0;
  }
  inline std::size_t GetVectorLength() const { return numberOfNodes; }
  // The bin holding energy: nodes i and i+1 bracket it.
  inline std::size_t GetBin(G4double energy) const;

  // Multiplies every energy by factorE and every value by factorV.
  void ScaleVector(G4double factorE, G4double factorV);
  // Prepares cubic-spline interpolation; needs at least three nodes (else stays linear).
  // Until it has run, interpolation is linear whatever the spline flag says.
  void FillSecondDerivatives(G4SplineType stype = G4SplineType::Base, G4double dir1 = 0.0,
                             G4double dir2 = 0.0);
  // For a vector of ascending values: the energy whose value is rand * (last value), linear
  // in between; used to sample from cumulative tables.
  G4double FindLinearEnergy(G4double rand) const;
  // The inverse of a monotonically rising vector: the energy at which it reaches value.
  G4double GetEnergy(G4double value) const;

  inline G4PhysicsVectorType GetType() const { return type; }
  inline G4bool GetSpline() const { return useSpline; }
  inline void SetVerboseLevel(G4int value) { verboseLevel = value; }

  G4bool Store(std::ofstream& fOut, G4bool ascii = false) const;
  G4bool Retrieve(std::ifstream& fIn, G4bool ascii = false);
  void DumpValues(G4double unitE = 1.0, G4double unitV = 1.0) const;
  friend std::ostream& operator<<(std::ostream&, const G4PhysicsVector&);

 protected:
  // Sets edgeMin, edgeMax, idxmax and the fast-lookup constants once the nodes exist.
  void Initialise();

  G4double edgeMin = 0.0;
  G4double edgeMax = 0.0;
  G4double invdBin = 0.0;  // inverse bin width of log (in ln E) or linear grids
  G4double logemin = 0.0;  // ln(edgeMin) for log grids
  G4int verboseLevel = 0;
  std::size_t idxmax = 0;  // last usable bin index: numberOfNodes - 2
  std::size_t numberOfNodes = 0;
  G4PhysicsVectorType type = T_G4PhysicsFreeVector;
  std::vector<G4double> binVector;
  std::vector<G4double> dataVector;
  std::vector<G4double> secDerivative;
  G4bool useSpline = false;

 private:
  inline std::size_t ComputeBin(G4double energy, G4double logEnergy) const;
  inline std::size_t FreeBin(G4double energy, std::size_t hint) const;
  inline G4double Interpolation(std::size_t idx, G4double energy) const;
  void ComputeSecDerivative0();
  void ComputeSecDerivative1();
  void ComputeSecDerivative2(G4double firstPointDerivative, G4double endPointDerivative);
};

inline std::size_t G4PhysicsVector::FreeBin(G4double energy, std::size_t hint) const {
  if (hint <= idxmax && energy >= binVector[hint] && energy < binVector[hint + 1]) return hint;
  // Bisection over the interior nodes: binVector[lo] <= energy < binVector[hi].
  std::size_t lo = 0;
  std::size_t hi = numberOfNodes - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    if (energy < binVector[mid]) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return lo;
}

inline std::size_t G4PhysicsVector::ComputeBin(G4double energy, G4double logEnergy) const {
  std::size_t bin = 0;
  if (type == T_G4PhysicsLogVector) {
    bin = static_cast<std::size_t>((logEnergy - logemin) * invdBin);
  } else if (type == T_G4PhysicsLinearVector) {
    bin = static_cast<std::size_t>((energy - edgeMin) * invdBin);
  } else {
    return FreeBin(energy, 0);
  }
  // Rounding at a node may land one bin off; the nodes decide.
  if (bin > idxmax) bin = idxmax;
  if (energy < binVector[bin] && bin > 0) {
    --bin;
  } else if (bin < idxmax && energy >= binVector[bin + 1]) {
    ++bin;
  }
  return bin;
}

inline std::size_t G4PhysicsVector::GetBin(G4double energy) const {
  if (numberOfNodes < 2 || energy <= edgeMin) return 0;
  if (energy >= edgeMax) return idxmax;
  return ComputeBin(energy, type == T_G4PhysicsLogVector ? G4Log(energy) : 0.0);
}

inline G4double G4PhysicsVector::Interpolation(std::size_t idx, G4double energy) const {
  const G4double x1 = binVector[idx];
  const G4double dl = binVector[idx + 1] - x1;
  const G4double y1 = dataVector[idx];
  const G4double dy = dataVector[idx + 1] - y1;
  const G4double b = (energy - x1) / dl;
  G4double res = y1 + b * dy;
  if (!secDerivative.empty()) {
    const G4double c0 = (2.0 - b) * secDerivative[idx];
    const G4double c1 = (1.0 + b) * secDerivative[idx + 1];
    res += (b * (b - 1.0)) * (c0 + c1) * (dl * dl * (1.0 / 6.0));
  }
  return res;
}

inline G4double G4PhysicsVector::Value(G4double energy, std::size_t& lastidx) const {
  if (numberOfNodes == 0) return 0.0;
  if (energy <= edgeMin) {
    lastidx = 0;
    return dataVector[0];
  }
  if (energy >= edgeMax) {
    lastidx = idxmax;
    return dataVector[numberOfNodes - 1];
  }
  if (type == T_G4PhysicsFreeVector) {
    lastidx = FreeBin(energy, lastidx);
  } else {
    lastidx = ComputeBin(energy, type == T_G4PhysicsLogVector ? G4Log(energy) : 0.0);
  }
  return Interpolation(lastidx, energy);
}

inline G4double G4PhysicsVector::Value(G4double energy) const {
  std::size_t idx = 0;
  return Value(energy, idx);
}

inline G4double G4PhysicsVector::LogVectorValue(G4double energy, G4double theLogEnergy) const {
  if (numberOfNodes == 0) return 0.0;
  if (energy <= edgeMin) return dataVector[0];
  if (energy >= edgeMax) return dataVector[numberOfNodes - 1];
  return Interpolation(ComputeBin(energy, theLogEnergy), energy);
}

inline G4double G4PhysicsVector::GetValue(G4double energy, G4bool& isOutRange) const {
  isOutRange = false;
  return Value(energy);
}

#endif
