#include "detail/MagneticFlight.hh"

#include <algorithm>
#include <cmath>

#include "G4Field.hh"
#include "G4Navigator.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

namespace {

const G4double kDeltaChord = 0.25 * mm;
constexpr G4int kMaxChords = 1000;
constexpr G4int kMaxBisections = 60;

struct PathPoint {
  G4ThreeVector x;
  G4ThreeVector u;
};

class Trajectory {
 public:
  Trajectory(const G4Field& field, const FlightStart& start)
      : field_(field), start_(start), coupling_(start.charge * eplus * c_light / start.momentum) {}

  G4ThreeVector Field(const G4ThreeVector& x, G4double s) const {
    const G4double point[4] = {x.x(), x.y(), x.z(), start_.time + s / start_.velocity};
    G4double value[G4Field::MAX_NUMBER_OF_COMPONENTS] = {};
    field_.GetFieldValue(point, value);
    return G4ThreeVector(value[0], value[1], value[2]);
  }

  // Path curvature at x: |q| c |B| / p.
  G4double Curvature(const G4ThreeVector& x, G4double s) const {
    return std::abs(coupling_) * Field(x, s).mag();
  }

  // One Runge-Kutta step of length h from the point at path length s.
  PathPoint Advance(const PathPoint& p, G4double s, G4double h) const {
    const auto du = [&](const G4ThreeVector& x, const G4ThreeVector& u, G4double at) {
      return coupling_ * u.cross(Field(x, at));
    };
    const G4ThreeVector k1x = p.u, k1u = du(p.x, p.u, s);
    const G4ThreeVector k2x = p.u + 0.5 * h * k1u;
    const G4ThreeVector k2u = du(p.x + 0.5 * h * k1x, k2x, s + 0.5 * h);
    const G4ThreeVector k3x = p.u + 0.5 * h * k2u;
    const G4ThreeVector k3u = du(p.x + 0.5 * h * k2x, k3x, s + 0.5 * h);
    const G4ThreeVector k4x = p.u + h * k3u;
    const G4ThreeVector k4u = du(p.x + h * k3x, k4x, s + h);
    return {p.x + h / 6. * (k1x + 2. * k2x + 2. * k3x + k4x),
            (p.u + h / 6. * (k1u + 2. * k2u + 2. * k3u + k4u)).unit()};
  }

 private:
  const G4Field& field_;
  const FlightStart& start_;
  G4double coupling_;
};

// The navigator's step along the chord from a to b; true when a boundary lies on it.
G4bool ChordMeetsBoundary(G4Navigator& navigator, const G4ThreeVector& a, const G4ThreeVector& b,
                          G4double& along, G4double& safety) {
  const G4ThreeVector chord = b - a;
  const G4double length = chord.mag();
  if (length <= 0.) return false;
  along = navigator.ComputeStep(a, chord / length, length, safety);
  return along <= length;
}

}  // namespace

FlightEnd FlyInField(G4Navigator& navigator, const G4Field& field, const FlightStart& start,
                     G4double maxLength, G4double deltaIntersection) {
  const Trajectory trajectory(field, start);
  FlightEnd end;
  PathPoint here{start.position, start.direction};
  G4double s = 0.;
  G4bool first = true;
  for (G4int chord = 0; chord < kMaxChords && s < maxLength; ++chord) {
    const G4double curvature = trajectory.Curvature(here.x, s);
    const G4double sagittaLimited =
        curvature > 0. ? std::sqrt(8. * kDeltaChord / curvature) : maxLength;
    const G4double h = std::min(maxLength - s, sagittaLimited);
    const PathPoint next = trajectory.Advance(here, s, h);
    G4double along = 0., safety = 0.;
    const G4bool crossing = ChordMeetsBoundary(navigator, here.x, next.x, along, safety);
    if (first) {
      end.startSafety = safety;
      first = false;
    }
    if (!crossing) {
      here = next;
      s += h;
      continue;
    }
    if (along <= 0.) {
      // Leaving through the surface the flight starts on: no arc to narrow (and no repeated
      // zero steps asked of the navigator).
      end.position = here.x;
      end.direction = here.u;
      end.length = s;
      end.geometryLimited = true;
      return end;
    }
    // Narrow the arc [low, high] whose chord from here first meets the boundary.
    G4double low = 0., high = h;
    PathPoint lowPoint = here, highPoint = next;
    for (G4int i = 0; i < kMaxBisections && (highPoint.x - lowPoint.x).mag() > deltaIntersection;
         ++i) {
      const G4double middle = 0.5 * (low + high);
      const PathPoint middlePoint = trajectory.Advance(here, s, middle);
      if (ChordMeetsBoundary(navigator, here.x, middlePoint.x, along, safety)) {
        high = middle;
        highPoint = middlePoint;
      } else {
        low = middle;
        lowPoint = middlePoint;
      }
    }
    // The last call finds the crossing on the short chord, for the navigator to relocate.
    if (!ChordMeetsBoundary(navigator, lowPoint.x, highPoint.x, along, safety)) {
      ChordMeetsBoundary(navigator, here.x, highPoint.x, along, safety);
      end.position = here.x + along * (highPoint.x - here.x).unit();
      end.length = s + high;
    } else {
      end.position = lowPoint.x + along * (highPoint.x - lowPoint.x).unit();
      end.length = s + low + along;
    }
    end.direction = highPoint.u;
    end.geometryLimited = true;
    return end;
  }
  end.position = here.x;
  end.direction = here.u;
  end.length = s;
  end.looping = s < maxLength;
  return end;
}

}  // namespace detail
