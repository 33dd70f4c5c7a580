#include "core/equilibrium/thermodynamic_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/equilibrium/step_pk.h"
#include "core/equilibrium/water_properties.h"

namespace solvara {
namespace {

// Debye-Hueckel constants of water on the molality scale: R. A. Robinson, R. H. Stokes,
// Electrolyte Solutions, 2nd revised edn (1970), appendix 7.1. Density: G. S. Kell, J. Chem.
// Eng. Data 20, 97 (1975), table of values.
TEST(WaterPropertiesTest, DebyeHueckelConstantsAndDensityMatchTheTables) {
    struct Case {
        double temperature, A, B, density;
    };
    for (const Case& c : {Case{0, 0.4918, 0.3248, 0.99984}, Case{25, 0.5108, 0.3287, 0.99705}}) {
        EXPECT_NEAR(debyeHueckelMolalA(c.temperature), c.A, 0.0006) << c.temperature;
        EXPECT_NEAR(debyeHueckelMolalB(c.temperature), c.B, 0.0005) << c.temperature;
        EXPECT_NEAR(waterDensity(c.temperature), c.density, 0.00002) << c.temperature;
    }
    EXPECT_NEAR(waterDensity(50.0), 0.98804, 0.00002);
}

TEST(ThermodynamicModelTest, AtZeroIonicStrengthActivitiesAreMolalitiesAndKwIsThermodynamic) {
    const ThermodynamicModel model;
    ActivityCoefficients coefficients;
    model.coefficients(0.0, 37.0, false, coefficients);
    EXPECT_EQ(coefficients.gamma(2), 1.0);
    EXPECT_DOUBLE_EQ(-std::log10(model.Kw(37.0, 0.0)), ThermodynamicModel::thermodynamicPKw(37.0));
    // Harned and Robinson's equation at 25 degC: pKw = 13.995.
    EXPECT_NEAR(ThermodynamicModel::thermodynamicPKw(25.0), 13.995, 0.001);
}

TEST(ThermodynamicModelTest, ActivityCoefficientsFollowTheBatesGuggenheimForm) {
    const ThermodynamicModel model;
    ActivityCoefficients coefficients;
    model.coefficients(0.1, 25.0, false, coefficients);
    const double unit = -debyeHueckelMolalA(25.0) * std::sqrt(0.1) / (1.0 + 1.5 * std::sqrt(0.1));
    EXPECT_DOUBLE_EQ(coefficients.logGamma(-1), unit);
    EXPECT_DOUBLE_EQ(coefficients.logGamma(2), 4.0 * unit);
    EXPECT_DOUBLE_EQ(coefficients.gamma(1), std::pow(10.0, unit));
    // The molal ion product grows as the ions' activity coefficients fall.
    EXPECT_NEAR(std::log10(model.Kw(25.0, 0.1)),
                -ThermodynamicModel::thermodynamicPKw(25.0) - 2.0 * unit, 1e-12);
}

TEST(StepPKTest, VanTHoffGivesTheStoredPKAt25DegreesAndBendsWithTheHeatCapacity) {
    StepThermodynamics step;
    step.pK = 8.072;
    step.deltaH = 47.45;
    EXPECT_DOUBLE_EQ(pKAtTemperature(step, 25.0), 8.072);
    // Without heat capacity: pK(T) = pK0 + dH/(R ln 10) (1/T - 1/T0).
    const double expected37 =
        8.072 + 47450.0 / (8.314462618 * std::log(10.0)) * (1.0 / 310.15 - 1.0 / 298.15);
    EXPECT_NEAR(pKAtTemperature(step, 37.0), expected37, 1e-12);
    step.deltaCp = -59.0;
    EXPECT_DOUBLE_EQ(pKAtTemperature(step, 25.0), 8.072);
    // A negative heat capacity of ionization raises pK on both sides of 25 degC.
    EXPECT_GT(pKAtTemperature(step, 37.0), expected37);
}

TEST(StepPKTest, TheSourcesEquationWinsAndTheLinearSlopeIsTheLastResort) {
    StepThermodynamics step;
    step.pK = 7.198;
    step.deltaH = 3.6;
    step.equation = PKEquation{2073.0, -5.9884, 0.020912, 0.0};
    EXPECT_NEAR(pKAtTemperature(step, 0.0), 2073.0 / 273.15 - 5.9884 + 0.020912 * 273.15, 1e-12);

    StepThermodynamics typed;
    typed.pK = 4.75;
    typed.dpKdT = 0.002;
    EXPECT_DOUBLE_EQ(pKAtTemperature(typed, 35.0), 4.75 + 0.002 * 10.0);
}

}  // namespace
}  // namespace solvara
