/*
 * Holds the data and algorithms shared by the free, linear and log physics vectors: node energies
 * in binVector, values in dataVector, and optional spline second derivatives. Initialise derives
 * the node count, the edges and, for linear and log types, the inverse bin width from binVector;
 * it must run after any change to the nodes. FillSecondDerivatives selects one of three spline
 * setups. ScaleVector, Retrieve and the inverse lookups work on the same arrays, and Store and
 * operator<< write them out.
 */
#include "G4PhysicsVector.hh"

#include <algorithm>
#include <iomanip>

#include "G4Exception.hh"
#include "G4ios.hh"

G4PhysicsVector::G4PhysicsVector(G4bool spline) : useSpline(spline) {}

// idxmax is the lower node of the last bin. For example, 5 nodes give idxmax 3 and 4 bins, so a
// linear vector from 0 to 8 gets invdBin 4/8 = 0.5.
void G4PhysicsVector::Initialise() {
  numberOfNodes = binVector.size();
  // An empty vector keeps whatever edges it had before.
  if (numberOfNodes == 0) return;
  edgeMin = binVector[0];
  edgeMax = binVector[numberOfNodes - 1];
  idxmax = numberOfNodes >= 2 ? numberOfNodes - 2 : 0;
  // Free vectors, single-node vectors, and log vectors with a non-positive first energy leave
  // invdBin unchanged.
  if (type == T_G4PhysicsLogVector && numberOfNodes >= 2 && edgeMin > 0.0) {
    logemin = G4Log(edgeMin);
    invdBin = static_cast<G4double>(idxmax + 1) / G4Log(edgeMax / edgeMin);
  } else if (type == T_G4PhysicsLinearVector && numberOfNodes >= 2) {
    invdBin = static_cast<G4double>(idxmax + 1) / (edgeMax - edgeMin);
  }
}

void G4PhysicsVector::PutValue(std::size_t index, G4double value) {
  if (index >= numberOfNodes) {
    G4ExceptionDescription message;
    message << "Index " << index << " is outside the vector of " << numberOfNodes << " nodes.";
    G4Exception("G4PhysicsVector::PutValue()", "gl0005", FatalException, message);
    return;
  }
  dataVector[index] = value;
}

// Second derivatives scale by factorV/factorE squared, as d2y/dx2 does. For example, energies
// times 2 and values times 3 scale them by 0.75.
void G4PhysicsVector::ScaleVector(G4double factorE, G4double factorV) {
  for (G4double& e : binVector) e *= factorE;
  for (G4double& v : dataVector) v *= factorV;
  for (G4double& d : secDerivative) d *= factorV / (factorE * factorE);
  Initialise();
}

void G4PhysicsVector::FillSecondDerivatives(G4SplineType stype, G4double dir1, G4double dir2) {
  // A spline needs at least three nodes; with fewer, spline use is switched off.
  if (numberOfNodes < 3) {
    useSpline = false;
    secDerivative.clear();
    return;
  }
  useSpline = true;
  secDerivative.assign(numberOfNodes, 0.0);
  // Base estimates the end slopes from parabolas, FixedEdges takes dir1 and dir2 as the end first
  // derivatives, and SimpleSpline uses zero curvature at both ends.
  switch (stype) {
    case G4SplineType::Base:
      ComputeSecDerivative1();
      break;
    case G4SplineType::FixedEdges:
      ComputeSecDerivative2(dir1, dir2);
      break;
    case G4SplineType::SimpleSpline:
      ComputeSecDerivative0();
      break;
  }
}

// Natural spline: zero curvature at both ends. Tridiagonal system for the interior second
// derivatives, solved by forward elimination and back substitution.
void G4PhysicsVector::ComputeSecDerivative0() {
  const std::size_t n = numberOfNodes;
  std::vector<G4double> diag(n, 1.0), upper(n, 0.0), rhs(n, 0.0);
  // Row i reads h0*s[i-1] + 2(h0+h1)*s[i] + h1*s[i+1] = rhs[i]. Row 0 stays the identity with zero
  // right-hand side, so eliminating it leaves row 1 unchanged.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const G4double h0 = binVector[i] - binVector[i - 1];
    const G4double h1 = binVector[i + 1] - binVector[i];
    const G4double lower = h0;
    diag[i] = 2.0 * (h0 + h1);
    upper[i] = h1;
    rhs[i] =
        6.0 * ((dataVector[i + 1] - dataVector[i]) / h1 - (dataVector[i] - dataVector[i - 1]) / h0);
    const G4double m = lower / diag[i - 1];
    diag[i] -= m * upper[i - 1];
    rhs[i] -= m * rhs[i - 1];
  }
  secDerivative[n - 1] = 0.0;
  // Back substitution runs from n-2 down to 1 on the unsigned index. The last row is never
  // eliminated, because its second derivative is fixed at zero.
  for (std::size_t i = n - 2; i >= 1; --i) {
    secDerivative[i] = (rhs[i] - upper[i] * secDerivative[i + 1]) / diag[i];
  }
  secDerivative[0] = 0.0;
}

// End slopes from the parabola through the three nodes at each end.
void G4PhysicsVector::ComputeSecDerivative1() {
  // Returns the derivative at x0 of the parabola through the three nodes. For y = x squared at 0,
  // 1 and 2 it gives 0 + 2 - 2 = 0 at x0 = 0.
  auto parabolaSlope = [this](std::size_t at, std::size_t a, std::size_t b) {
    const G4double x0 = binVector[at], x1 = binVector[a], x2 = binVector[b];
    const G4double y0 = dataVector[at], y1 = dataVector[a], y2 = dataVector[b];
    return y0 * ((x0 - x1) + (x0 - x2)) / ((x0 - x1) * (x0 - x2)) +
           y1 * (x0 - x2) / ((x1 - x0) * (x1 - x2)) + y2 * (x0 - x1) / ((x2 - x0) * (x2 - x1));
  };
  const std::size_t n = numberOfNodes;
  ComputeSecDerivative2(parabolaSlope(0, 1, 2), parabolaSlope(n - 1, n - 2, n - 3));
}

// Clamped spline with the given first derivatives at the two ends.
void G4PhysicsVector::ComputeSecDerivative2(G4double firstPointDerivative,
                                            G4double endPointDerivative) {
  const std::size_t n = numberOfNodes;
  std::vector<G4double> diag(n), upper(n, 0.0), rhs(n);
  // The first row encodes the clamped condition 2h*s0 + h*s1 = 6((y1-y0)/h - y'0). The last row
  // does the same with endPointDerivative.
  const G4double hFirst = binVector[1] - binVector[0];
  diag[0] = 2.0 * hFirst;
  upper[0] = hFirst;
  rhs[0] = 6.0 * ((dataVector[1] - dataVector[0]) / hFirst - firstPointDerivative);
  for (std::size_t i = 1; i < n; ++i) {
    const G4double h0 = binVector[i] - binVector[i - 1];
    G4double d = 0.0, r = 0.0;
    if (i + 1 < n) {
      const G4double h1 = binVector[i + 1] - binVector[i];
      d = 2.0 * (h0 + h1);
      upper[i] = h1;
      r = 6.0 *
          ((dataVector[i + 1] - dataVector[i]) / h1 - (dataVector[i] - dataVector[i - 1]) / h0);
    } else {
      d = 2.0 * h0;
      r = 6.0 * (endPointDerivative - (dataVector[i] - dataVector[i - 1]) / h0);
    }
    const G4double m = h0 / diag[i - 1];
    diag[i] = d - m * upper[i - 1];
    rhs[i] = r - m * rhs[i - 1];
  }
  secDerivative[n - 1] = rhs[n - 1] / diag[n - 1];
  // The i-- > 0 form visits n-2 down to 0 without unsigned wraparound.
  for (std::size_t i = n - 1; i-- > 0;) {
    secDerivative[i] = (rhs[i] - upper[i] * secDerivative[i + 1]) / diag[i];
  }
}

// Treats dataVector as a non-decreasing cumulative distribution. rand scales the last value to a
// target, lower_bound locates it, and the energy is interpolated linearly. For example, data
// {0,1,4} on energies {1,2,3} with rand 0.5 gives target 2, i = 1, b = 1/3, and returns about
// 2.333.
G4double G4PhysicsVector::FindLinearEnergy(G4double rand) const {
  if (numberOfNodes == 0) return 0.0;
  if (numberOfNodes == 1) return edgeMin;
  const G4double y = rand * dataVector[numberOfNodes - 1];
  const auto it = std::lower_bound(dataVector.begin(), dataVector.end(), y);
  // A target at or below the first value returns edgeMin. Only a rand above 1 can pass the last
  // value and return edgeMax.
  if (it == dataVector.begin()) return edgeMin;
  if (it == dataVector.end()) return edgeMax;
  const std::size_t i = static_cast<std::size_t>(it - dataVector.begin()) - 1;
  const G4double dy = dataVector[i + 1] - dataVector[i];
  // A flat segment returns its lower energy instead of dividing by zero.
  const G4double b = dy > 0.0 ? (y - dataVector[i]) / dy : 0.0;
  return binVector[i] + b * (binVector[i + 1] - binVector[i]);
}

// Inverts value(energy), assuming dataVector is non-decreasing, and clamps to the edges outside
// the value range.
G4double G4PhysicsVector::GetEnergy(G4double value) const {
  if (numberOfNodes == 0) return 0.0;
  if (value <= dataVector[0]) return edgeMin;
  if (value >= dataVector[numberOfNodes - 1]) return edgeMax;
  // Here the value lies strictly between the first and last data, so i and i+1 are both valid
  // nodes.
  const auto it = std::upper_bound(dataVector.begin(), dataVector.end(), value);
  const std::size_t i = static_cast<std::size_t>(it - dataVector.begin()) - 1;
  const G4double dy = dataVector[i + 1] - dataVector[i];
  const G4double b = dy > 0.0 ? (value - dataVector[i]) / dy : 0.0;
  return binVector[i] + b * (binVector[i + 1] - binVector[i]);
}

// The ASCII form writes 17 significant digits, enough for a double to round-trip, and repeats the
// node count as Retrieve expects. The binary form writes raw doubles and a size_t, so it only
// reads back where those sizes and byte order match.
G4bool G4PhysicsVector::Store(std::ofstream& fOut, G4bool ascii) const {
  if (ascii) {
    fOut << std::setprecision(17) << edgeMin << " " << edgeMax << " " << numberOfNodes << "\n";
    fOut << numberOfNodes << "\n";
    for (std::size_t i = 0; i < numberOfNodes; ++i) {
      fOut << binVector[i] << "  " << dataVector[i] << "\n";
    }
    return !fOut.fail();
  }
  const std::size_t size = numberOfNodes;
  fOut.write(reinterpret_cast<const char*>(&edgeMin), sizeof edgeMin);
  fOut.write(reinterpret_cast<const char*>(&edgeMax), sizeof edgeMax);
  fOut.write(reinterpret_cast<const char*>(&size), sizeof size);
  for (std::size_t i = 0; i < size; ++i) {
    fOut.write(reinterpret_cast<const char*>(&binVector[i]), sizeof(G4double));
    fOut.write(reinterpret_cast<const char*>(&dataVector[i]), sizeof(G4double));
  }
  return !fOut.fail();
}

// Reads into locals and replaces the vector only after the whole read succeeds and the energies
// are ascending, so a failed read leaves the vector unchanged. The stored edges are read but
// ignored, since Initialise recomputes them; any spline data are dropped.
G4bool G4PhysicsVector::Retrieve(std::ifstream& fIn, G4bool ascii) {
  G4double emin = 0.0, emax = 0.0;
  std::size_t size = 0;
  std::vector<G4double> energies, values;
  if (ascii) {
    std::size_t again = 0;
    fIn >> emin >> emax >> size >> again;
    // The node count is written twice, and the two copies must agree.
    if (fIn.fail() || again != size) return false;
    energies.resize(size);
    values.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
      fIn >> energies[i] >> values[i];
      if (fIn.fail()) return false;
    }
  } else {
    fIn.read(reinterpret_cast<char*>(&emin), sizeof emin);
    fIn.read(reinterpret_cast<char*>(&emax), sizeof emax);
    fIn.read(reinterpret_cast<char*>(&size), sizeof size);
    // A vector longer than this is not a physics table: refuse before allocating it.
    if (fIn.fail() || size > 10000000) return false;
    energies.resize(size);
    values.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
      fIn.read(reinterpret_cast<char*>(&energies[i]), sizeof(G4double));
      fIn.read(reinterpret_cast<char*>(&values[i]), sizeof(G4double));
      if (fIn.fail()) return false;
    }
  }
  if (!std::is_sorted(energies.begin(), energies.end())) return false;
  binVector = std::move(energies);
  dataVector = std::move(values);
  secDerivative.clear();
  useSpline = false;
  Initialise();
  return true;
}

void G4PhysicsVector::DumpValues(G4double unitE, G4double unitV) const {
  for (std::size_t i = 0; i < numberOfNodes; ++i) {
    G4cout << binVector[i] / unitE << "   " << dataVector[i] / unitV << G4endl;
  }
}

// Uses the same layout as ASCII Store but with 12 digits, ending each line with G4endl.
std::ostream& operator<<(std::ostream& out, const G4PhysicsVector& pv) {
  out << std::setprecision(12) << pv.edgeMin << " " << pv.edgeMax << " " << pv.numberOfNodes
      << G4endl;
  out << pv.numberOfNodes << G4endl;
  for (std::size_t i = 0; i < pv.numberOfNodes; ++i) {
    out << pv.binVector[i] << "  " << pv.dataVector[i] << G4endl;
  }
  return out;
}
