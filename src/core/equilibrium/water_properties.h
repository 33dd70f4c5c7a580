#pragma once

namespace solvara {

// Properties of liquid water at 1 atm that the thermodynamic model needs, at a temperature in
// degC. Each equation holds from 0 to 100 degC; outside it the value is extrapolated.

// Density in kg/L: G. S. Kell, J. Chem. Eng. Data 20, 97-105 (1975), eq. 16.
double waterDensity(double temperature) noexcept;

// Relative permittivity: C. G. Malmberg, A. A. Maryott, J. Res. Natl. Bur. Stand. 56, 1-8
// (1956), eq. 4.
double waterDielectricConstant(double temperature) noexcept;

// The Debye-Hueckel constants on the molality scale, from the two above and the 2018 CODATA
// constants: A in (kg/mol)^1/2 for log10 gamma, B in (kg/mol)^1/2 per angstrom.
// A(25 degC) = 0.5108, B(25 degC) = 0.3287.
double debyeHueckelMolalA(double temperature) noexcept;
double debyeHueckelMolalB(double temperature) noexcept;

}  // namespace solvara
