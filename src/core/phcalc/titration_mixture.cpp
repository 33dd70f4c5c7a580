#include "core/phcalc/titration_mixture.h"

#include <cmath>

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

double TitrationMixture::pHAfter(double addedVolume) {
    mixture_.reagents.back()->volume = addedVolume;
    mixture_.solutionVolume = sampleVolume_ + addedVolume;
    mixture_.distributeConcentrations(VolumeMode::finalVolume);
    SolveConditions conditions = mixture_.conditionsOfModes(0.0);
    conditions.startH = lastHydrogenActivity_;
    double activity = 0.0;
    try {
        activity = mixture_.solveHydrogenActivity(conditions);
    } catch (const pHCalculationError&) {
        // A start far from the answer can fail where the usual start converges.
        if (conditions.startH == 0.0) throw;
        conditions.startH = 0.0;
        activity = mixture_.solveHydrogenActivity(conditions);
    }
    lastHydrogenActivity_ = activity;
    return -std::log10(activity);
}

}  // namespace solvara
