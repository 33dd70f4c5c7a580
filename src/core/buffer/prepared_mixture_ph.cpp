#include "core/buffer/prepared_mixture_ph.h"

#include <algorithm>
#include <cstddef>

#include "core/buffer/buffer_mixture_ph.h"
#include "core/equilibrium/ph_calculation_error.h"

namespace solvara {

namespace {

// The prepared composition solved under other conditions, starting from a neighbour's solve
// when one is given; none when there is no composition or the solve fails.
std::optional<SolvedMixture> solvePrepared(Buffer& buffer, ChemistryModel& program,
                                           const BufferPreparationResults& results,
                                           double temperature, double addedBase,
                                           const std::optional<SolvedMixture>& neighbour) {
    if (!results.prepared) return std::nullopt;
    try {
        MixtureConditions mixture{.c1 = results.firstReagentConcentration,
                                  .c2 = results.secondReagentConcentration,
                                  .solve = {.temperature = temperature,
                                            .extraCharge = addedBase,
                                            .ionicStrengthValue = results.saltIonicStrength}};
        if (neighbour) {
            mixture.solve.startH = neighbour->h;
            mixture.solve.startIonicStrength = neighbour->ionicStrength;
        }
        return SolveMixture(buffer, program, mixture);
    } catch (const pHCalculationError&) {
        return std::nullopt;
    }
}

// Solves one after the other, each starting where the two before point to (or afresh after a
// failure): neighbours differ little and evenly, and a solve that starts close needs few passes.
class NeighbourSolves {
  public:
    NeighbourSolves(Buffer& buffer, ChemistryModel& program,
                    const BufferPreparationResults& results)
        : buffer_(buffer), program_(program), results_(results) {}

    std::optional<double> pHAt(double temperature, double addedBase) {
        std::optional<SolvedMixture> start = last_;
        if (last_ && beforeLast_) {
            // [H+] changes by nearly the same factor, the ionic strength by nearly the same
            // amount, from one neighbour to the next.
            start->h = last_->h * (last_->h / beforeLast_->h);
            start->ionicStrength = 2.0 * last_->ionicStrength - beforeLast_->ionicStrength;
        }
        beforeLast_ = last_;
        last_ = solvePrepared(buffer_, program_, results_, temperature, addedBase, start);
        if (!last_) beforeLast_.reset();
        return last_ ? std::optional(last_->pH) : std::nullopt;
    }

  private:
    Buffer& buffer_;
    ChemistryModel& program_;
    const BufferPreparationResults& results_;
    std::optional<SolvedMixture> last_;
    std::optional<SolvedMixture> beforeLast_;
};

}  // namespace

std::optional<double> PreparedPHAt(Buffer& buffer, ChemistryModel& program,
                                   const BufferPreparationResults& results, double temperature) {
    const std::optional<SolvedMixture> solved =
        solvePrepared(buffer, program, results, temperature, 0.0, std::nullopt);
    return solved ? std::optional(solved->pH) : std::nullopt;
}

TemperatureSeries PHVersusTemperature(Buffer& buffer, ChemistryModel& program,
                                      const BufferPreparationResults& results) {
    TemperatureSeries series;
    NeighbourSolves solves(buffer, program, results);
    for (std::size_t degrees = 0; degrees < series.size(); ++degrees) {
        series[degrees] = solves.pHAt(static_cast<double>(degrees), 0.0);
    }
    return series;
}

std::optional<std::pair<double, double>> PHRange(const TemperatureSeries& series) {
    std::optional<std::pair<double, double>> range;
    for (const std::optional<double>& pH : series) {
        if (!pH) continue;
        range = range ? std::pair{std::min(range->first, *pH), std::max(range->second, *pH)}
                      : std::pair{*pH, *pH};
    }
    return range;
}

ExpectedPHChanges ExpectedPHChangesAt(Buffer& buffer, ChemistryModel& program,
                                      const BufferPreparationResults& results,
                                      double workingTemperature) {
    ExpectedPHChanges changes;
    NeighbourSolves solves(buffer, program, results);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i] = solves.pHAt(workingTemperature, kExpectedChangeAdditions[i]);
    }
    return changes;
}

}  // namespace solvara
