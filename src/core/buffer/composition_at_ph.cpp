#include "core/buffer/composition_at_ph.h"

#include <cmath>
#include <numbers>

#include "core/buffer/buffer.h"
#include "core/buffer/buffer_mixture_ph.h"
#include "core/buffer/mixing_line.h"
#include "core/buffer/pair_acids.h"
#include "core/chemistry/chemistry_model.h"
#include "core/chemistry/reagent.h"
#include "core/equilibrium/activity_coefficients.h"
#include "core/equilibrium/vector_register_state.h"

namespace solvara {

namespace {

// The ionic strength feeds back only through the activity coefficients: each round shrinks its
// error many times over, and a handful of rounds reach the last digits.
constexpr int kMaxRounds = 50;
constexpr double kRelativeTolerance = 1e-12;
// Half the pH interval of the capacity's central difference: small against the curvature of
// the charge, large against the rounding of the charge balance.
constexpr double kCapacityStep = 1e-4;

// The charge balance at a known pH and ionic strength: [H+] from the pH, and each reagent's
// charge and ionic strength per mol/L.
struct BalanceAtPH {
    double h;
    double Kw;
    double charge1 = 0.0;
    double strength1 = 0.0;
    double charge2 = 0.0;
    double strength2 = 0.0;

    // The charge without added base, and the ionic strength, of composition (c1, c2).
    double chargeOf(double c1, double c2) const { return h - Kw / h + c1 * charge1 + c2 * charge2; }
    double strengthOf(double c1, double c2, double salt) const {
        return 0.5 * (h + Kw / h) + c1 * strength1 + c2 * strength2 + salt;
    }
};

BalanceAtPH balanceAt(const Reagent& first, const Reagent& second, ChemistryModel& program,
                      double hydrogenActivity, double temperature, double ionicStrength) {
    const double daviesC = program.constants().daviesC;
    ActivityCoefficients coefficients;
    coefficients.compute(ionicStrength, temperature, daviesC, true);
    PairAcids(first, second, daviesC).computeConstants(temperature, ionicStrength, coefficients);
    BalanceAtPH balance{hydrogenActivity / coefficients.gamma(1),
                        program.water.Kw(temperature, ionicStrength)};
    double slope = 0.0;
    first.addChargeAndStrength(1.0, balance.h, balance.charge1, slope, balance.strength1);
    second.addChargeAndStrength(1.0, balance.h, balance.charge2, slope, balance.strength2);
    return balance;
}

bool settled(double ionicStrength, double before) {
    return std::fabs(ionicStrength - before) <= kRelativeTolerance * ionicStrength;
}

double activityAt(double pH) { return std::exp(-std::numbers::ln10 * pH); }

// The charge without added base of composition (c1, c2) at `pH`, its ionic strength settled
// from `ionicStrength`, which is updated; none when it does not settle.
std::optional<double> chargeAtPH(const Reagent& first, const Reagent& second,
                                 ChemistryModel& program, double c1, double c2, double pH,
                                 double temperature, double salt, double& ionicStrength) {
    const double activity = activityAt(pH);
    for (int round = 0; round < kMaxRounds; ++round) {
        const BalanceAtPH balance =
            balanceAt(first, second, program, activity, temperature, ionicStrength);
        const double next = balance.strengthOf(c1, c2, salt);
        const bool done = settled(next, ionicStrength);
        ionicStrength = next;
        if (!std::isfinite(next)) return std::nullopt;
        if (done) return balance.chargeOf(c1, c2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<CompositionAtPH> compositionAtPH(Buffer& buffer, ChemistryModel& program,
                                               const MixingLine& line, double pH,
                                               double temperature, IonicStrengthRule rule) {
    const Reagent* first = buffer.FirstReagent();
    const Reagent* second = buffer.SecondReagent();
    if (first == nullptr || second == nullptr) return std::nullopt;
    clearUpperVectorRegisters();
    double atZero1 = 0.0;
    double atZero2 = 0.0;
    double atOne1 = 0.0;
    double atOne2 = 0.0;
    line.compositionAt(0.0, atZero1, atZero2);
    line.compositionAt(1.0, atOne1, atOne2);
    const double activity = activityAt(pH);

    double ionicStrength = rule.forced ? rule.value : rule.start;
    for (int round = 0; round < kMaxRounds; ++round) {
        const BalanceAtPH balance =
            balanceAt(*first, *second, program, activity, temperature, ionicStrength);
        const double balanceAtZero = balance.chargeOf(atZero1, atZero2) + buffer.baseExcess;
        const double balanceAtOne = balance.chargeOf(atOne1, atOne2) + buffer.baseExcess;
        const double x = balanceAtZero / (balanceAtZero - balanceAtOne);
        if (!(x >= 0.0 && x <= 1.0)) return std::nullopt;  // NaN included
        CompositionAtPH found{0.0, 0.0, balance.h, 0.0, 0.0};
        line.compositionAt(x, found.c1, found.c2);
        found.reagentIonicStrength = found.c1 * balance.strength1 + found.c2 * balance.strength2;
        if (!std::isfinite(found.reagentIonicStrength)) return std::nullopt;
        if (rule.forced) {
            found.ionicStrength = rule.value;
            return found;
        }
        found.ionicStrength = balance.strengthOf(found.c1, found.c2, rule.value);
        if (settled(found.ionicStrength, ionicStrength)) return found;
        ionicStrength = found.ionicStrength;
    }
    return std::nullopt;
}

std::optional<double> capacityAtPH(Buffer& buffer, ChemistryModel& program,
                                   const CompositionAtPH& composition, double pH,
                                   double temperature, double saltIonicStrength) {
    if (buffer.baseExcess != 0.0) {
        const MixtureConditions mixture{
            .c1 = composition.c1,
            .c2 = composition.c2,
            .solve = {.temperature = temperature, .ionicStrengthValue = saltIonicStrength}};
        const double capacity = BufferCapacity(buffer, program, mixture);
        return capacity > 0.0 ? std::optional(capacity) : std::nullopt;
    }
    const Reagent* first = buffer.FirstReagent();
    const Reagent* second = buffer.SecondReagent();
    if (first == nullptr || second == nullptr) return std::nullopt;
    double ionicStrength = composition.ionicStrength;
    const std::optional<double> below =
        chargeAtPH(*first, *second, program, composition.c1, composition.c2, pH - kCapacityStep,
                   temperature, saltIonicStrength, ionicStrength);
    ionicStrength = composition.ionicStrength;
    const std::optional<double> above =
        chargeAtPH(*first, *second, program, composition.c1, composition.c2, pH + kCapacityStep,
                   temperature, saltIonicStrength, ionicStrength);
    if (!below || !above) return std::nullopt;
    // The base that raises the pH by a step is the charge it takes away.
    const double capacity = (*below - *above) / (2.0 * kCapacityStep);
    return std::isfinite(capacity) && capacity > 0.0 ? std::optional(capacity) : std::nullopt;
}

}  // namespace solvara
