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
    pHSolution mixture_;
    double sampleVolume_;
    // Where the last solve ended: the next volume's pH is usually close by.
    double lastHydrogenActivity_ = 0.0;
};

}  // namespace solvara
