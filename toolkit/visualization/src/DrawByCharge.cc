/*
 * A trajectory model that colours each trajectory by its charge and turns it into transients. Draw
 * builds one polyline from the trajectory's points, with each point's auxiliary points placed
 * before it, and collects step points and auxiliary points separately as markers. The drawing
 * context decides which of the three parts are added.
 */
#include "detail/DrawByCharge.hh"

#include <cmath>
#include <ostream>

#include "G4VTrajectory.hh"
#include "G4VTrajectoryPoint.hh"

namespace detail {

// The starting scheme is -1 red, 0 green and +1 blue; other charges use fDefault.
DrawByCharge::DrawByCharge(const G4String& name)
    : fName(name), fColours{{-1, G4Colour::Red()}, {0, G4Colour::Green()}, {1, G4Colour::Blue()}} {}

const G4Colour& DrawByCharge::ColourOf(G4double charge) const {
  // The charge is rounded to the nearest integer before lookup. For example, -0.6 finds -1 (red),
  // 0.4 finds 0 (green), and 2 falls back to fDefault.
  const auto found = fColours.find(static_cast<G4int>(std::lround(charge)));
  return found != fColours.end() ? found->second : fDefault;
}

void DrawByCharge::Draw(const G4VTrajectory& trajectory, Transients& transients) const {
  Polyline3D line;
  std::vector<G4ThreeVector> steps, auxiliaries;
  for (G4int i = 0; i < trajectory.GetPointEntries(); ++i) {
    const G4VTrajectoryPoint& point = *trajectory.GetPoint(i);
    if (const std::vector<G4ThreeVector>* auxiliary = point.GetAuxiliaryPoints()) {
      line.insert(line.end(), auxiliary->begin(), auxiliary->end());
      auxiliaries.insert(auxiliaries.end(), auxiliary->begin(), auxiliary->end());
    }
    line.push_back(point.GetPosition());
    steps.push_back(point.GetPosition());
  }
  // A single point makes no line, but it can still be marked as a step point below.
  if (fContext.drawLine && line.size() > 1) {
    transients.lines.push_back(
        {std::move(line), ColourOf(trajectory.GetCharge()), fContext.lineWidth});
  }
  // The point vectors are moved into the markers, so each one can be used only once per Draw.
  const auto mark = [&](const PointStyle& style, std::vector<G4ThreeVector>& points) {
    if (style.drawn && !points.empty()) {
      transients.markers.push_back({std::move(points), style.colour, style.size});
    }
  };
  mark(fContext.auxiliaryPoints, auxiliaries);
  mark(fContext.stepPoints, steps);
}

// Lists each charge and colour in the map, then the fallback colour and the drawing context.
void DrawByCharge::Print(std::ostream& os) const {
  os << "G4TrajectoryDrawByCharge model " << fName << ", colour scheme:\n";
  for (const auto& [charge, colour] : fColours) os << "  " << charge << " : " << colour << '\n';
  os << "  other charges : " << fDefault << '\n'
     << "  line drawn: " << (fContext.drawLine ? "yes" : "no") << ", width " << fContext.lineWidth
     << "; step points drawn: " << (fContext.stepPoints.drawn ? "yes" : "no") << ", size "
     << fContext.stepPoints.size << ", colour " << fContext.stepPoints.colour
     << "; auxiliary points drawn: " << (fContext.auxiliaryPoints.drawn ? "yes" : "no") << ", size "
     << fContext.auxiliaryPoints.size << ", colour " << fContext.auxiliaryPoints.colour << '\n';
}

}  // namespace detail
