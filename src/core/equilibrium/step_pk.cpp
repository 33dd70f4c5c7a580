#include "core/equilibrium/step_pk.h"

#include <cmath>
#include <numbers>

namespace solvara {
namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kReferenceKelvin = 298.15;
constexpr double kReferenceCelsius = 25.0;
constexpr double kGasConstant = 8.314462618;  // J/(K mol), 2018 CODATA

}  // namespace

double pKAtTemperature(const StepThermodynamics& step, double temperature) noexcept {
    const double kelvin = temperature + kKelvinOffset;
    if (step.equation) {
        const PKEquation& e = *step.equation;
        return e.a / kelvin + e.b + e.c * kelvin + e.d * std::log(kelvin);
    }
    if (!step.deltaH) return step.pK + step.dpKdT * (temperature - kReferenceCelsius);
    const double enthalpy = *step.deltaH * 1000.0;
    const double heatCapacity = step.deltaCp.value_or(0.0);
    const double lnK = -step.pK * std::numbers::ln10 -
                       enthalpy / kGasConstant * (1.0 / kelvin - 1.0 / kReferenceKelvin) +
                       heatCapacity / kGasConstant *
                           (std::log(kelvin / kReferenceKelvin) + kReferenceKelvin / kelvin - 1.0);
    return -lnK / std::numbers::ln10;
}

}  // namespace solvara
