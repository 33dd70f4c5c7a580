#include "core/buffer/capacity_curve.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "core/buffer/buffer.h"
#include "core/buffer/buffer_mixture_ph.h"
#include "core/buffer/composition_at_ph.h"
#include "core/buffer/mixing_line.h"
#include "core/buffer/preparation_search.h"
#include "core/chemistry/bl_acid.h"
#include "core/chemistry/chemistry_model.h"
#include "core/chemistry/reagent.h"
#include "core/equilibrium/ph_calculation_error.h"

namespace solvara {

namespace {

constexpr double kHighestPlottedPH = 14.0;

bool canBePrepared(const Buffer& buffer) {
    const Reagent* first = buffer.FirstReagent();
    const Reagent* second = buffer.SecondReagent();
    if (first == nullptr || second == nullptr || !buffer.HasMainComponent()) return false;
    const auto hasNoStock = [](const Reagent& reagent) {
        return !reagent.isSolid && reagent.concentration == 0.0;
    };
    return !hasNoStock(*first) && !hasNoStock(*second);
}

// The pH range between the two end compositions, without added base, lowest
// first; none when an end cannot be evaluated.
std::optional<std::pair<double, double>> reachableRange(Buffer& buffer, ChemistryModel& program,
                                                        const MixingLine& line, double temperature,
                                                        double saltIonicStrength) {
    double c1 = 0.0;
    double c2 = 0.0;
    try {
        const auto pHAt = [&](double x) {
            line.compositionAt(x, c1, c2);
            const MixtureConditions mixture{
                .c1 = c1,
                .c2 = c2,
                .solve = {.temperature = temperature, .ionicStrengthValue = saltIonicStrength}};
            return MixturePH(buffer, program, mixture);
        };
        const double atZero = pHAt(0.0);
        const double atOne = pHAt(1.0);
        return std::minmax(atZero, atOne);
    } catch (const pHCalculationError&) {
        return std::nullopt;
    }
}

// Everything of the buffer, its reagents and their acids that the curve's solves read: the
// base excess, the shares and, for each reagent, its stock, its spectators' charge and
// strength and each acid entry's multiplier, steps, charges, pKa and dpKa/dT. An acid that
// cannot be found gives NaN, which equals nothing, so no curve is kept for such a buffer.
std::vector<double> mixtureOf(const Buffer& buffer) {
    std::vector<double> numbers{buffer.baseExcess, buffer.firstReagentShare,
                                buffer.secondReagentShare};
    for (const Reagent* reagent : {buffer.FirstReagent(), buffer.SecondReagent()}) {
        numbers.insert(numbers.end(), {reagent->isSolid ? 1.0 : 0.0, reagent->concentration,
                                       reagent->spectatorCharge, reagent->spectatorStrength,
                                       static_cast<double>(reagent->acidIds.size())});
        for (std::size_t i = 0; i < reagent->acidIds.size(); ++i) {
            const BLAcid* acid = reagent->acid(static_cast<int>(i));
            if (acid == nullptr || !acid->stepsValid() || i >= reagent->acidMultipliers.size()) {
                numbers.push_back(std::numeric_limits<double>::quiet_NaN());
                continue;
            }
            numbers.push_back(reagent->acidMultipliers[i]);
            numbers.push_back(static_cast<double>(acid->steps));
            const auto steps = static_cast<std::size_t>(acid->steps);
            for (std::size_t form = 0; form <= steps; ++form) {
                numbers.push_back(static_cast<double>(acid->charges[form]));
            }
            for (std::size_t step = 0; step < steps; ++step) {
                numbers.push_back(acid->pKa[step]);
                numbers.push_back(acid->dpKadT[step]);
            }
        }
    }
    return numbers;
}

// The capacity at every grid point strictly inside the range, one step clear of its top. Each
// point's composition and capacity are found directly, starting from the ionic strength of the
// point before; a point the direct way cannot solve is searched for as PrepareBuffer does and
// its capacity worked out by BufferCapacity.
std::vector<double> computeCurve(Buffer& buffer, ChemistryModel& program, const MixingLine& line,
                                 CapacityCurveRange range, double temperature,
                                 double saltIonicStrength) {
    std::vector<double> curve(Buffer::kCapacityCurvePoints, 0.0);
    // Signed: a range that ends below one step gives an end index of -1.
    const auto first = static_cast<std::ptrdiff_t>(range.low / Buffer::kCapacityCurveStep) + 1;
    const auto end =
        std::min(static_cast<std::ptrdiff_t>(Buffer::kCapacityCurvePoints),
                 static_cast<std::ptrdiff_t>(range.high / Buffer::kCapacityCurveStep) - 1);

    std::optional<PreparationSearch> search;
    bool searchable = false;
    double ionicStrength = 0.0;
    for (std::ptrdiff_t i = first; i < end; ++i) {
        const double pH = Buffer::kCapacityCurveStep * static_cast<double>(i);
        if (const std::optional<CompositionAtPH> found =
                compositionAtPH(buffer, program, line, pH, temperature,
                                {.value = saltIonicStrength, .start = ionicStrength})) {
            ionicStrength = found->ionicStrength;
            curve[static_cast<std::size_t>(i)] =
                capacityAtPH(buffer, program, *found, pH, temperature, saltIonicStrength)
                    .value_or(0.0);
            continue;
        }
        if (!search) {
            // Every fallback is a preparation at the same total, temperature and salt: one
            // search serves them all.
            search.emplace(buffer, program, line, temperature, false, saltIonicStrength, true);
            searchable = search->evaluateEnds();
        }
        MixtureConditions mixture{
            .solve = {.temperature = temperature, .ionicStrengthValue = saltIonicStrength}};
        if (searchable && search->find(pH, mixture.c1, mixture.c2)) {
            curve[static_cast<std::size_t>(i)] = BufferCapacity(buffer, program, mixture);
        }
    }
    return curve;
}

}  // namespace

const std::vector<double>* CapacityCurve(Buffer& buffer, ChemistryModel& program, double wantedPH,
                                         double totalConcentration, double temperature,
                                         double saltIonicStrength) {
    if (!canBePrepared(buffer)) return nullptr;
    CapacityCurveKey key{totalConcentration, temperature, saltIonicStrength,
                         program.constants().daviesC, mixtureOf(buffer)};
    const std::optional<MixingLine> line = MixingLine::of(buffer, totalConcentration);
    if (!(buffer.capacityCurveKey == key)) {
        buffer.capacityCurve.clear();
        buffer.capacityCurveKey = CapacityCurveKey{};
        if (!line) return nullptr;
        const auto reached = reachableRange(buffer, program, *line, temperature, saltIonicStrength);
        if (!reached) return nullptr;
        buffer.capacityCurveRange = {std::max(reached->first, 0.0),
                                     std::min(reached->second, kHighestPlottedPH)};
        buffer.capacityCurveKey = std::move(key);
    }
    const CapacityCurveRange range = buffer.capacityCurveRange;
    if (!(range.low < wantedPH && wantedPH < range.high)) return nullptr;
    if (buffer.capacityCurve.empty() && line) {
        buffer.capacityCurve =
            computeCurve(buffer, program, *line, range, temperature, saltIonicStrength);
    }
    return buffer.capacityCurve.empty() ? nullptr : &buffer.capacityCurve;
}

}  // namespace solvara
