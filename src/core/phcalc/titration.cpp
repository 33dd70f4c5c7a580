#include "core/phcalc/titration.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "core/phcalc/equivalence_points.h"
#include "core/phcalc/ph_calculator_doc.h"
#include "core/phcalc/ph_solution.h"
#include "core/phcalc/titration_mixture.h"
#include "core/report/report_numbers.h"

namespace solvara {

namespace {

bool positiveNumber(double value) { return value > 0.0 && std::isfinite(value); }

void checkRequest(const pHSolution& sample, const TitrationRequest& request) {
    if (request.titrant.formula.empty() || !request.titrant.analysed) {
        throw TitrationError("The titrant's formula could not be analysed.");
    }
    if (!positiveNumber(request.titrantConcentration)) {
        throw TitrationError("The titrant needs a concentration above 0 M.");
    }
    if (!positiveNumber(request.lastVolume) || !positiveNumber(request.step)) {
        throw TitrationError("The titrant volume and its step must be above 0 mL.");
    }
    if (request.lastVolume / request.step + 1.0 > kMaxTitrationPoints) {
        throw TitrationError("The step is too small for that volume: a curve has at most " +
                             std::to_string(kMaxTitrationPoints) + " points.");
    }
    if (const std::optional<int> row = sample.firstFaultyRow()) {
        throw TitrationError("The solution cannot be calculated: see reagent " +
                             std::to_string(*row + 1) + ".");
    }
}

// The pH after `volume` mL, or the reason why there is none.
double pHAfter(TitrationMixture& mixture, double volume) {
    try {
        const double pH = mixture.pHAfter(volume);
        if (std::isfinite(pH)) return pH;
    } catch (const pHCalculationError&) {
    }
    throw TitrationError("The pH after adding " + shortNumber(volume) +
                         " mL of titrant cannot be calculated.");
}

}  // namespace

double titratedSampleVolume(const pHSolution& sample, const std::optional<double>& given) {
    switch (sample.volumeMode) {
        case VolumeMode::ignoreVolumes:
            if (!given) {
                throw TitrationError(
                    "The solution ignores volumes: say how many mL of it are titrated.");
            }
            if (!positiveNumber(*given))
                throw TitrationError("The sample needs a volume above 0 mL.");
            return *given;
        case VolumeMode::sumVolumes: {
            double sum = 0.0;
            for (const auto& row : sample.reagents) sum += row->volume;
            if (!positiveNumber(sum)) {
                throw TitrationError("The volumes of the solution's reagents add up to 0 mL.");
            }
            return sum;
        }
        case VolumeMode::finalVolume:
            if (!positiveNumber(sample.solutionVolume)) {
                throw TitrationError("The solution needs a final volume above 0 mL.");
            }
            return sample.solutionVolume;
    }
    throw TitrationError("The solution's volume mode is not known.");
}

Titration titrate(const pHSolution& sample, const TitrationRequest& request) {
    checkRequest(sample, request);
    Titration titration;
    titration.titrantName =
        request.titrant.name.empty() ? request.titrant.formula : request.titrant.name;
    titration.titrantConcentration = request.titrantConcentration;
    titration.temperature = sample.temperature;
    titration.sampleVolume = titratedSampleVolume(sample, request.sampleVolume);
    TitrationMixture mixture(sample, titration.sampleVolume, request.titrant,
                             request.titrantConcentration);

    SampledCurve curve;
    // Counting steps rather than adding them up keeps the last volume from drifting.
    const auto steps = static_cast<int>(std::floor(request.lastVolume / request.step + 1e-9));
    for (int i = 0; i <= steps; ++i) {
        const double volume = request.step * i;
        curve.volumes.push_back(volume);
        curve.pHs.push_back(pHAfter(mixture, volume));
    }
    curve.slopes = curveSlopes(curve.volumes, curve.pHs);
    for (std::size_t i = 0; i < curve.volumes.size(); ++i) {
        const double perLitre =
            request.titrantConcentration / (titration.sampleVolume + curve.volumes[i]);
        const double capacity = perLitre / std::fabs(curve.slopes[i]);
        titration.points.push_back(
            {curve.volumes[i], curve.pHs[i], curve.slopes[i],
             std::isfinite(capacity) ? capacity : std::numeric_limits<double>::quiet_NaN()});
    }

    const auto solve = [&mixture](double volume) { return pHAfter(mixture, volume); };
    double previous = 0.0;
    for (const double volume : equivalenceVolumes(curve, solve)) {
        titration.equivalencePoints.push_back({volume, solve(volume)});
        const double half = 0.5 * (previous + volume);
        titration.halfEquivalencePoints.push_back({half, solve(half)});
        previous = volume;
    }
    return titration;
}

Titration titrate(const CpHCalculatorDoc& sample, const TitrationRequest& request) {
    return titrate(sample.solution(), request);
}

}  // namespace solvara
