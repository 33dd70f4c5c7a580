#pragma once

#include "core/equilibrium/activity_coefficients.h"

namespace solvara {

// The thermodynamic model of a solution, as the charge-balance solve asks for it: activity
// coefficients and the ion product of water at a temperature (degC) and ionic strength
// (mol/kg). Concentrations inside are molalities; a caller converts its mol/L with
// molalPerMolar.
//
// Every ion takes the Bates-Guggenheim form of the extended Debye-Hueckel equation,
//   log10 gamma(z) = -A(T) z^2 sqrt(I) / (1 + 1.5 sqrt(I)),
// the convention by which the chloride ion's activity is fixed when standard buffers are
// certified (R. G. Bates, E. A. Guggenheim, Pure Appl. Chem. 1, 163 (1960); R. P. Buck et al.,
// Pure Appl. Chem. 74, 2169 (2002), section 5), with A from the dielectric constant and
// density of water at T. Applied to every ion it reproduces the certified pH of the primary
// standards (I up to 0.1 mol/kg) within about 0.02; it is an approximation beyond about
// 0.5 mol/kg, where ion-specific terms grow.
//
// pKw(T) = 4470.99/T - 6.0875 + 0.01706 T: H. S. Harned, R. A. Robinson, Trans. Faraday Soc.
// 36, 973 (1940), from cells 0 to 60 degC, extrapolated above.
class ThermodynamicModel {
  public:
    // The Bates-Guggenheim ion-size term B*a, (kg/mol)^1/2 at every temperature.
    static constexpr double kBatesGuggenheimBa = 1.5;

    static double thermodynamicPKw(double temperature) noexcept;
    // Molality per mol/L of a dilute solution: 1 / density of water (kg/L).
    static double molalPerMolar(double temperature) noexcept;

    void coefficients(double ionicStrength, double temperature, bool logsOnly,
                      ActivityCoefficients& into) const noexcept;
    // The molal ion product [H+][OH-] = Kw / (gamma(H+) gamma(OH-)) at this ionic strength.
    double Kw(double temperature, double ionicStrength) const noexcept;
};

}  // namespace solvara
