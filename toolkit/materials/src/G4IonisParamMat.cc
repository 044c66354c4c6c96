#include "G4IonisParamMat.hh"

#include "G4Material.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/DensityEffectData.hh"

namespace {
constexpr G4double twoln10 = 4.605170185988092;  // 2 ln 10
}

G4IonisParamMat::G4IonisParamMat(const G4Material* material) : fMaterial(material) {
  // This needs the material's atom and electron densities to be computed already, since Bragg's
  // rule weights by them.
  SetMeanExcitationEnergy(BraggMeanExcitationEnergy());
}

G4double G4IonisParamMat::BraggMeanExcitationEnergy() const {
  // Bragg's additivity rule: ln I = sum_i n_i Z_i ln I_i / sum_i n_i Z_i.
  const G4double* n = fMaterial->GetVecNbOfAtomsPerVolume();
  G4double logI = 0.;
  for (std::size_t i = 0; i < fMaterial->GetNumberOfElements(); ++i) {
    const G4Element* element = fMaterial->GetElement(static_cast<G4int>(i));
    logI += n[i] * element->GetZ() * std::log(element->GetIonisation()->GetMeanExcitationEnergy());
  }
  // The divisor is the electron density, which is sum_i n_i Z_i, so the exponent is the Z-weighted
  // mean of ln I_i.
  return std::exp(logI / fMaterial->GetTotNbOfElectPerVolume());
}

void G4IonisParamMat::SetMeanExcitationEnergy(G4double value) {
  fMeanExcitationEnergy = value;
  fLogMeanExcEnergy = std::log(value);
  ComputeDensityEffectParameters();
}

void G4IonisParamMat::SetDensityEffectParameters(G4double cd, G4double md, G4double ad, G4double x0,
                                                 G4double x1, G4double d0) {
  fCdensity = cd;
  fMdensity = md;
  fAdensity = ad;
  fX0density = x0;
  fX1density = x1;
  fD0density = d0;
}

void G4IonisParamMat::ComputeDensityEffectParameters() {
  fPlasmaEnergy =
      hbarc * std::sqrt(4. * pi * fMaterial->GetElectronDensity() * classic_electr_radius);
  const auto* fit = detail::FindDensityEffectRecord(fMaterial->GetName());
  if (fit != nullptr &&
      std::fabs(fit->meanExcitation * eV - fMeanExcitationEnergy) < 1e-3 * fMeanExcitationEnergy) {
    SetDensityEffectParameters(fit->cbar, fit->m, fit->a, fit->x0, fit->x1, fit->delta0);
    return;
  }
  // Sternheimer and Peierls (1971): x0 and x1 from Cbar = 1 + 2 ln(I / plasma energy) by
  // phase and I, m = 3, and a chosen so that delta is continuous at x0 with delta0 = 0.
  const G4double cbar = 1. + 2. * std::log(fMeanExcitationEnergy / fPlasmaEnergy);
  G4double x0, x1;
  // Gases get x0 by Cbar band. At or above Cbar 13.804, x0 = 0.326 Cbar - 2.5 exceeds x1 = 5 once
  // Cbar passes about 23, which leads to the branch below.
  if (fMaterial->GetState() == kStateGas) {
    x1 = 4.0;
    if (cbar < 10.) {
      x0 = 1.6;
    } else if (cbar < 10.5) {
      x0 = 1.7;
    } else if (cbar < 11.) {
      x0 = 1.8;
    } else if (cbar < 11.5) {
      x0 = 1.9;
    } else if (cbar < 12.25) {
      x0 = 2.0;
    } else if (cbar < 13.804) {
      x0 = 2.0;
      x1 = 5.0;
    } else {
      x0 = 0.326 * cbar - 2.5;
      x1 = 5.0;
    }
  } else if (fMeanExcitationEnergy < 100 * eV) {
    x0 = (cbar <= 3.681) ? 0.2 : 0.326 * cbar - 1.0;
    x1 = 2.0;
  } else {
    x0 = (cbar <= 5.215) ? 0.2 : 0.326 * cbar - 1.5;
    x1 = 3.0;
  }
  constexpr G4double m = 3.;
  G4double a = 0.;
  if (x1 > x0) {
    // Requiring delta(x0) = 0 gives a = (Cbar - 2 ln10 x0) / (x1 - x0)^3. With the example above,
    // a = (3.5 - 0.921) / 5.832, which is about 0.442.
    a = (cbar - twoln10 * x0) / std::pow(x1 - x0, m);
  } else {
    // Extremely thin gases (G4_Galactic): only the asymptotic form, from where it turns positive.
    x0 = x1 = cbar / twoln10;
  }
  SetDensityEffectParameters(cbar, m, a, x0, x1, 0.);
}

G4double G4IonisParamMat::GetDensityCorrection(G4double x) const {
  if (x < fX0density) {
    // Below x0, only a nonzero delta0 (conductors) gives a correction, falling by a factor of 100
    // per decade of beta gamma.
    return fD0density > 0. ? fD0density * std::pow(10., 2. * (x - fX0density)) : 0.;
  }
  G4double delta = twoln10 * x - fCdensity;
  // Between x0 and x1 the a (x1 - x)^m term is added. Above x1 only the asymptotic 2 ln10 x - Cbar
  // remains.
  if (x < fX1density) delta += fAdensity * std::pow(fX1density - x, fMdensity);
  return delta;
}
