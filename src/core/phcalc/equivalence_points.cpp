#include "core/phcalc/equivalence_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace solvara {

namespace {

// A peak of the slope counts as an equivalence point only when it is this many times as steep
// as the flattest part of the curve between it and any steeper stretch on either side: the
// slow rise of a curve towards a step too weak to show (the third step of phosphoric acid) is
// not one.
constexpr double kVisiblePeakRatio = 3.0;
// Each refinement samples its window at this many points and keeps a quarter of it.
constexpr int kRefinementSamples = 9;
constexpr int kRefinements = 3;

bool isLocalPeak(const std::vector<double>& steepness, std::size_t i) {
    return steepness[i] > steepness[i - 1] && steepness[i] >= steepness[i + 1];
}

// The flattest steepness met walking from peak `i` in direction `step` until the curve gets
// steeper than the peak or the grid ends.
double flattestBeside(const std::vector<double>& steepness, std::size_t i, int step) {
    double flattest = steepness[i];
    for (auto j = static_cast<long>(i) + step; j >= 0 && j < static_cast<long>(steepness.size());
         j += step) {
        const double here = steepness[static_cast<std::size_t>(j)];
        if (here > steepness[i]) break;
        flattest = std::min(flattest, here);
    }
    return flattest;
}

bool standsOut(const std::vector<double>& steepness, std::size_t i) {
    const double flanks =
        std::max(flattestBeside(steepness, i, -1), flattestBeside(steepness, i, +1));
    return steepness[i] >= kVisiblePeakRatio * flanks;
}

// The vertex of the parabola through three evenly spaced points (spacing `h`, centre `x`),
// kept within half a spacing of the centre.
double parabolaVertex(double x, double h, double left, double centre, double right) {
    const double curvature = left - 2.0 * centre + right;
    if (!(curvature < 0.0)) return x;
    const double shift = 0.5 * h * (left - right) / curvature;
    return x + std::clamp(shift, -0.5 * h, 0.5 * h);
}

constexpr int kIntervals = kRefinementSamples - 1;
using IntervalSteepness = std::array<double, kIntervals>;

// |dpH/dV| over each of the even intervals of [from, from + kIntervals * spacing].
IntervalSteepness sampledSteepness(double from, double spacing,
                                   const std::function<double(double)>& pHAfter) {
    IntervalSteepness steepness{};
    double previous = pHAfter(from);
    for (int k = 1; k <= kIntervals; ++k) {
        const double pH = pHAfter(from + spacing * k);
        steepness[static_cast<std::size_t>(k - 1)] = std::fabs(pH - previous) / spacing;
        previous = pH;
    }
    return steepness;
}

std::size_t steepestInterval(const IntervalSteepness& steepness) {
    return static_cast<std::size_t>(std::max_element(steepness.begin(), steepness.end()) -
                                    steepness.begin());
}

// Narrows [from, to] around the steepest point: each level samples it evenly and keeps the two
// intervals beside the steepest one; a parabola through the finest slopes places the peak.
double refinedPeak(double from, double to, const std::function<double(double)>& pHAfter) {
    double spacing = (to - from) / kIntervals;
    IntervalSteepness steepness = sampledSteepness(from, spacing, pHAfter);
    std::size_t steepest = steepestInterval(steepness);
    for (int level = 1; level < kRefinements; ++level) {
        const double middle = from + spacing * (static_cast<double>(steepest) + 0.5);
        from = middle - spacing;
        spacing = 2.0 * spacing / kIntervals;
        steepness = sampledSteepness(from, spacing, pHAfter);
        steepest = steepestInterval(steepness);
    }
    const double middle = from + spacing * (static_cast<double>(steepest) + 0.5);
    if (steepest == 0 || steepest + 1 == steepness.size()) return middle;
    return parabolaVertex(middle, spacing, steepness[steepest - 1], steepness[steepest],
                          steepness[steepest + 1]);
}

}  // namespace

std::vector<double> curveSlopes(const std::vector<double>& volumes,
                                const std::vector<double>& pHs) {
    const std::size_t n = volumes.size();
    std::vector<double> slopes(n, 0.0);
    if (n < 2) return slopes;
    slopes[0] = (pHs[1] - pHs[0]) / (volumes[1] - volumes[0]);
    slopes[n - 1] = (pHs[n - 1] - pHs[n - 2]) / (volumes[n - 1] - volumes[n - 2]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        slopes[i] = (pHs[i + 1] - pHs[i - 1]) / (volumes[i + 1] - volumes[i - 1]);
    }
    return slopes;
}

std::vector<double> equivalenceVolumes(const SampledCurve& curve,
                                       const std::function<double(double)>& pHAfter) {
    std::vector<double> steepness(curve.slopes.size());
    std::transform(curve.slopes.begin(), curve.slopes.end(), steepness.begin(),
                   [](double slope) { return std::fabs(slope); });
    std::vector<double> volumes;
    for (std::size_t i = 1; i + 1 < steepness.size(); ++i) {
        if (!isLocalPeak(steepness, i) || !standsOut(steepness, i)) continue;
        volumes.push_back(refinedPeak(curve.volumes[i - 1], curve.volumes[i + 1], pHAfter));
    }
    return volumes;
}

}  // namespace solvara
