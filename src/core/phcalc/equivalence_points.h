#pragma once

#include <functional>
#include <vector>

namespace solvara {

// A titration curve sampled on an even grid of added volumes.
struct SampledCurve {
    std::vector<double> volumes;  // mL, evenly spaced, ascending
    std::vector<double> pHs;      // one per volume
    std::vector<double> slopes;   // dpH/dV per mL, one per volume
};

// dpH/dV at every grid point: central differences inside, one-sided ones at the two ends.
std::vector<double> curveSlopes(const std::vector<double>& volumes, const std::vector<double>& pHs);

// The added volumes (mL, ascending) where the curve is steepest: every peak of |dpH/dV| inside
// the grid that stands out clearly from the flatter stretches on both sides, refined between
// grid points by sampling `pHAfter` ever more finely around it and fitting a parabola to the
// finest slopes.
std::vector<double> equivalenceVolumes(const SampledCurve& curve,
                                       const std::function<double(double)>& pHAfter);

}  // namespace solvara
