#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/chemistry/reagent.h"

namespace solvara {

class CpHCalculatorDoc;
class pHSolution;

// What to titrate a solution with, and how far.
struct TitrationRequest {
    Reagent titrant;                    // analysed, with its acids in the program's database
    double titrantConcentration = 0.0;  // mol/L of the stock added
    double lastVolume = 0.0;            // mL of titrant at the end of the curve
    double step = 0.05;                 // mL between points of the curve
    // mL of sample. When the solution ignores volumes this must be given; otherwise the
    // solution's own total volume (the sum of its rows or its final volume) is the sample.
    std::optional<double> sampleVolume;
};

struct TitrationPoint {
    double volume;  // mL of titrant added
    double pH;
    double slope;  // dpH/dV per mL
    // mol/L per pH unit: the titrant per litre of mixture that moves the pH by one unit here,
    // read from the curve. Not a number where the curve is flat.
    double bufferCapacity;
};

// A marked point of the curve: an equivalence point or a half-equivalence point.
struct TitrationMark {
    double volume;  // mL of titrant added
    double pH;
};

struct Titration {
    std::string titrantName;            // its name, or its formula when it has none (Windows-1252)
    double titrantConcentration = 0.0;  // mol/L
    double temperature = 25.0;          // degC
    double sampleVolume = 0.0;          // mL
    std::vector<TitrationPoint> points;
    // Where the curve is steepest, refined between the points; ascending.
    std::vector<TitrationMark> equivalencePoints;
    // Half way from the start, or from the equivalence point before, to each equivalence point:
    // where a weak acid's pH is its practical pKa.
    std::vector<TitrationMark> halfEquivalencePoints;
};

// Why a titration cannot be worked out, in words for the user (Windows-1252).
class TitrationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The most points a curve may have: enough for any sensible range and step, few enough that a
// mistyped step cannot keep the program busy for long.
inline constexpr int kMaxTitrationPoints = 20001;

// The curve of `sample` titrated as `request` says: the pH after every step of added titrant
// from 0 to lastVolume, both diluted into the sum of their volumes, solved as the sample is.
// The sample is not touched. Throws TitrationError for a request that cannot act or a point
// whose pH cannot be calculated.
Titration titrate(const pHSolution& sample, const TitrationRequest& request);
Titration titrate(const CpHCalculatorDoc& sample, const TitrationRequest& request);

// The volume the request titrates: see TitrationRequest::sampleVolume. Throws TitrationError.
double titratedSampleVolume(const pHSolution& sample, const std::optional<double>& given);

}  // namespace solvara
