#include "core/equilibrium/water_properties.h"

#include <cmath>
#include <numbers>

namespace solvara {
namespace {

// 2018 CODATA values (exact in the SI since 2019, except the permittivity of vacuum).
constexpr double kElementaryCharge = 1.602176634e-19;     // C
constexpr double kVacuumPermittivity = 8.8541878128e-12;  // F/m
constexpr double kBoltzmann = 1.380649e-23;               // J/K
constexpr double kAvogadro = 6.02214076e23;               // 1/mol
constexpr double kKelvinOffset = 273.15;

// Density in kg/m^3, as the equation gives it.
double densityKgPerCubicMetre(double t) {
    const double numerator = 999.83952 + 16.945176 * t - 7.9870401e-3 * t * t -
                             46.170461e-6 * t * t * t + 105.56302e-9 * t * t * t * t -
                             280.54253e-12 * t * t * t * t * t;
    return numerator / (1.0 + 16.879850e-3 * t);
}

// e^2 / (4 pi eps0 eps k T): the Bjerrum length in m.
double bjerrumLength(double temperature) {
    return kElementaryCharge * kElementaryCharge /
           (4.0 * std::numbers::pi * kVacuumPermittivity * waterDielectricConstant(temperature) *
            kBoltzmann * (temperature + kKelvinOffset));
}

}  // namespace

double waterDensity(double temperature) noexcept {
    return densityKgPerCubicMetre(temperature) / 1000.0;
}

double waterDielectricConstant(double temperature) noexcept {
    const double t = temperature;
    return 87.740 - 0.40008 * t + 9.398e-4 * t * t - 1.410e-6 * t * t * t;
}

// ln gamma = -z^2 (lB / 2) kappa with kappa^2 = 8 pi lB NA rho I (I in mol/kg, rho in kg/m^3).
double debyeHueckelMolalA(double temperature) noexcept {
    const double length = bjerrumLength(temperature);
    const double kappaPerRootStrength = std::sqrt(8.0 * std::numbers::pi * length * kAvogadro *
                                                  densityKgPerCubicMetre(temperature));
    return 0.5 * length * kappaPerRootStrength / std::numbers::ln10;
}

// kappa = B sqrt(I), in 1/angstrom.
double debyeHueckelMolalB(double temperature) noexcept {
    const double length = bjerrumLength(temperature);
    return std::sqrt(8.0 * std::numbers::pi * length * kAvogadro *
                     densityKgPerCubicMetre(temperature)) *
           1e-10;
}

}  // namespace solvara
