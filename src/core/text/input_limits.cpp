#include "core/text/input_limits.h"

#include <cmath>

#include "core/text/float_numbers_string.h"

namespace solvara {
namespace {

constexpr int kDigits = 4;

std::string compact(double value) { return CFloatNumbersString(kDigits).formatCompact(value); }

}  // namespace

bool InputLimit::contains(double value) const {
    return (lowIncluded ? value >= low : value > low) && value <= high;
}

std::string InputLimit::rangeText() const {
    if (std::isfinite(high)) {
        if (!std::isfinite(low)) return "of " + compact(high) + " or less";
        if (!lowIncluded) return "above " + compact(low) + " and up to " + compact(high);
        return "from " + compact(low) + " to " + compact(high);
    }
    if (!std::isfinite(low)) return "of any value";
    return lowIncluded ? "of " + compact(low) + " or more" : "above " + compact(low);
}

std::string InputLimit::entryMessage() const {
    if (std::isfinite(high) && std::isfinite(low) && lowIncluded) {
        return "Enter a number between " + compact(low) + " and " + compact(high) + ".";
    }
    if (low == 0.0 && lowIncluded && !std::isfinite(high)) {
        return "Enter a number that is not negative.";
    }
    if (!std::isfinite(low) && !std::isfinite(high)) return "Enter a number.";
    return "Enter a number " + rangeText() + ".";
}

InputLimit InputLimit::scaled(double factor) const {
    return {low * factor, high * factor, lowIncluded};
}

}  // namespace solvara
