#include "core/phcalc/titration_mixture.h"

#include <cmath>

#include "core/chemistry/power_of_ten.h"
#include "core/program/program_model.h"

namespace solvara {

TitrationMixture::TitrationMixture(const pHSolution& sample, double sampleVolume,
                                   const Reagent& titrant, double titrantConcentration)
    : mixture_(sample.program()), sampleVolume_(sampleVolume) {
    mixture_.copySolveSettingsFrom(sample);
    // Every row becomes a stock diluted into the mixture's final volume: in the volume modes
    // with its own volume, otherwise as if the whole sample were that stock.
    mixture_.volumeMode = VolumeMode::finalVolume;
    for (const auto& row : sample.reagents) {
        ReagentpHCalculator copy(*row);
        if (sample.volumeMode == VolumeMode::ignoreVolumes) copy.volume = sampleVolume;
        mixture_.addReagent(copy);
    }
    ReagentpHCalculator titrantRow(titrant, 0.0);
    titrantRow.concentration = titrantConcentration;
    mixture_.addReagent(titrantRow);
}

double TitrationMixture::startH(double volume) const {
    if (solved_ == 0) return 0.0;
    const double step = last_.volume - beforeLast_.volume;
    const double ahead = volume - last_.volume;
    // A curve is smooth over one step, not across an equivalence point far away.
    const bool nextInLine =
        solved_ >= 2 && step != 0.0 && ahead / step > 0.0 && ahead / step <= 1.5;
    if (!nextInLine) return powerOfTen(last_.logH);
    return powerOfTen(last_.logH + (last_.logH - beforeLast_.logH) * ahead / step);
}

double TitrationMixture::solve(double volume, double startH, double startIonicStrength) {
    mixture_.reagents.back()->volume = volume;
    mixture_.solutionVolume = sampleVolume_ + volume;
    mixture_.distributeConcentrations(VolumeMode::finalVolume);
    SolveConditions conditions = mixture_.conditionsOfModes(0.0);
    conditions.startH = startH;
    if (!conditions.forceIonicStrength) conditions.startIonicStrength = startIonicStrength;
    return mixture_.solveHydrogenActivity(conditions);
}

double TitrationMixture::pHAfter(double addedVolume) {
    const double start = startH(addedVolume);
    double activity = 0.0;
    try {
        activity = solve(addedVolume, start, last_.ionicStrength);
    } catch (const pHCalculationError&) {
        // A start far from the answer can fail where the usual start converges.
        if (start == 0.0) throw;
        activity = solve(addedVolume, 0.0, 0.0);
    }
    // The next solve starts from [H+], not from its activity.
    const double gamma = ActivityCoefficients(mixture_.ionicStrength, mixture_.temperature,
                                              mixture_.program().defaults.daviesC, false)
                             .gamma(1);
    beforeLast_ = last_;
    last_ = {addedVolume, std::log10(activity / gamma), mixture_.ionicStrength};
    ++solved_;
    return -std::log10(activity);
}

}  // namespace solvara
