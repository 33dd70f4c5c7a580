#include "core/equilibrium/thermodynamic_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/equilibrium/water_properties.h"

namespace solvara {
namespace {

constexpr double kKelvinOffset = 273.15;

// log10 gamma of a singly charged ion.
double unitChargeLogGamma(double ionicStrength, double temperature) {
    const double root = std::sqrt(std::max(ionicStrength, 0.0));  // NaN stays NaN
    return -debyeHueckelMolalA(temperature) * root /
           (1.0 + ThermodynamicModel::kBatesGuggenheimBa * root);
}

}  // namespace

double ThermodynamicModel::thermodynamicPKw(double temperature) noexcept {
    const double kelvin = temperature + kKelvinOffset;
    return 4470.99 / kelvin - 6.0875 + 0.01706 * kelvin;
}

double ThermodynamicModel::molalPerMolar(double temperature) noexcept {
    return 1.0 / waterDensity(temperature);
}

void ThermodynamicModel::coefficients(double ionicStrength, double temperature, bool logsOnly,
                                      ActivityCoefficients& into) const noexcept {
    const double unit = unitChargeLogGamma(ionicStrength, temperature);
    ActivityCoefficients::LogTable logs{};
    for (std::size_t z = 1; z < logs.size(); ++z) logs[z] = static_cast<double>(z * z) * unit;
    into.assign(logs, logsOnly);
}

double ThermodynamicModel::Kw(double temperature, double ionicStrength) const noexcept {
    const double logGammaProduct = 2.0 * unitChargeLogGamma(ionicStrength, temperature);
    return std::exp(-std::numbers::ln10 * (thermodynamicPKw(temperature) + logGammaProduct));
}

}  // namespace solvara
