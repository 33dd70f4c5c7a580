#pragma once

#include <optional>

namespace solvara {

// pK = A/T + B + C*T + D*ln(T) with T in kelvin: the form in which the electrochemical studies
// of the standard buffer acids give their results.
struct PKEquation {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// What is known of one ionization's temperature dependence, best first: the source's own pK(T)
// equation; the enthalpy (and heat capacity) of reaction at 25 degC; or only a linear dpK/dT.
struct StepThermodynamics {
    double pK = 0.0;                // at 25 degC and I = 0
    std::optional<double> deltaH;   // kJ/mol at 25 degC
    std::optional<double> deltaCp;  // J/(K mol), taken as constant
    std::optional<PKEquation> equation;
    double dpKdT = 0.0;  // pK units per K, used only without enthalpy and equation
};

// pK at a temperature in degC: the equation where there is one, else the van 't Hoff equation
// integrated from 25 degC with a constant heat capacity of reaction,
//   ln K(T) = ln K(T0) - dH/R (1/T - 1/T0) + dCp/R (ln(T/T0) + T0/T - 1),
// else the linear slope. At 25 degC the last two give the stored pK exactly.
double pKAtTemperature(const StepThermodynamics& step, double temperature) noexcept;

}  // namespace solvara
