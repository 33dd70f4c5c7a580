#pragma once

#include <limits>
#include <string>

namespace solvara {

// The values a quantity typed by the user may take, with the words that tell the user so. Every
// place a number is entered (the design and pH forms, the defaults dialog, the command line, the
// defaults file) checks it against the same limit, so each says the same thing.
struct InputLimit {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowIncluded = true;

    bool contains(double value) const;
    // "from 0 to 100", "of 0 or more", "above 0"; "of any value" when nothing is refused.
    std::string rangeText() const;
    // What a form tells the user: "Enter a number between 0 and 100.", "Enter a number that is
    // not negative.", "Enter a number above 0.".
    std::string entryMessage() const;
    // The same limit for the quantity in a unit `factor` times smaller (M to mM: 1000).
    InputLimit scaled(double factor) const;
};

namespace input_limits {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Any number.
inline constexpr InputLimit anyNumber{};
inline constexpr InputLimit pH{0.0, 14.0};
// Working and preparation temperatures, degC: the range of the water ion product's table.
inline constexpr InputLimit temperature{0.0, 100.0};
// Concentrations in any unit: of a design, of a reagent row, of a stock.
inline constexpr InputLimit concentration{0.0, kUnbounded};
// Volumes of reagent rows, in any unit.
inline constexpr InputLimit volume{0.0, kUnbounded};
// A volume something is made up to: a solution of no volume has no concentrations.
inline constexpr InputLimit finalVolume{0.0, kUnbounded, false};
inline constexpr InputLimit ionicStrength{0.0, kUnbounded};
// The volumes of a titration, mL: the titrant it ends at, its step and the sample titrated. A
// titration of nothing, or in steps of nothing, has no points.
inline constexpr InputLimit titrationVolume{0.0, kUnbounded, false};

// The program defaults, which start every new document: concentration in M, volume in L.
inline constexpr InputLimit defaultConcentration{0.0, 1.0};
inline constexpr InputLimit defaultVolume{0.0, 10.0, false};
inline constexpr InputLimit defaultIonicStrength{0.0, 1.0};
// The linear coefficient of the Davies equation, with its sign.
inline constexpr InputLimit daviesC{-1.0, 0.0};
inline constexpr InputLimit highIonicStrengthLimit{0.0, 1.0};

}  // namespace input_limits

}  // namespace solvara
