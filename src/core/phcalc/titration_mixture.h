#pragma once

#include "core/chemistry/reagent.h"
#include "core/phcalc/ph_solution.h"

namespace solvara {

// A sample solution with a volume of titrant added: both are diluted into the sum of their
// volumes, and the mixture is solved as the sample is (temperature, ionic strength mode, the
// sample's own acid copies). The sample is copied, so solving the mixture never touches it.
class TitrationMixture {
  public:
    // `sampleVolume` (mL) is the volume the sample's effective concentrations refer to; the
    // titrant is a stock of `titrantConcentration` mol/L.
    TitrationMixture(const pHSolution& sample, double sampleVolume, const Reagent& titrant,
                     double titrantConcentration);

    // The pH after `addedVolume` mL of titrant; throws pHCalculationError.
    double pHAfter(double addedVolume);

  private:
    // One solve's end: where a solve at a volume close by starts.
    struct SolvedPoint {
        double volume;
        double logH;  // log10 [H+]
        double ionicStrength;
    };
    // The [H+] to start a solve at `volume` from: along the line through the last two solves
    // when the volume lies beyond the last one in step, at the last one otherwise; 0 before the
    // first solve.
    double startH(double volume) const;
    double solve(double volume, double startH, double startIonicStrength);

    pHSolution mixture_;
    double sampleVolume_;
    int solved_ = 0;
    SolvedPoint last_{};
    SolvedPoint beforeLast_{};
};

}  // namespace solvara
