#pragma once

#include <optional>

namespace solvara {

class Buffer;
class ChemistryModel;
class MixingLine;

// A composition on a mixing line together with the [H+] (mol/L) and ionic strength (mol/L, the
// salt's increment included, or the forced one) of its mixture, and the reagents' share of the
// ionic strength the composition has itself.
struct CompositionAtPH {
    double c1;
    double c2;
    double h;
    double ionicStrength;
    double reagentIonicStrength;
};

// How the ionic strength of a composition is found: forced to a value, or following the
// species with the salt's increment added, starting from a neighbour's (or 0).
struct IonicStrengthRule {
    bool forced = false;
    double value = 0.0;  // the forced ionic strength, or the salt's increment
    double start = 0.0;
};

// The composition on `line` whose mixture has `pH`, found without a search. At a known pH and
// ionic strength the charge balance is linear in the line's fraction x, so x follows from the
// balance at the line's two ends; unless forced, the ionic strength of that composition is fed
// back until it settles. As in a preparation the buffer's baseExcess is added to the charge.
//
// None when the pH lies outside what the line reaches (x outside 0 to 1), when a number stops
// being finite, or when the ionic strength does not settle; a caller then searches as
// PrepareBuffer does.
std::optional<CompositionAtPH> compositionAtPH(Buffer& buffer, ChemistryModel& program,
                                               const MixingLine& line, double pH,
                                               double temperature, IonicStrengthRule ionicStrength);

// The buffer capacity (mol/L per pH unit) of a composition found by compositionAtPH for `pH`:
// the base it takes to raise its pH, its ionic strength following and the salt's increment
// added, as BufferCapacity has it, but as the derivative of the charge balance over the pH (a
// central difference at fixed compositions) instead of from two solves. A capacity is worked
// out without the buffer's base excess, so with one the composition has another pH, which only
// a solve finds: BufferCapacity then. None when it is not a finite positive number or an ionic
// strength does not settle.
std::optional<double> capacityAtPH(Buffer& buffer, ChemistryModel& program,
                                   const CompositionAtPH& composition, double pH,
                                   double temperature, double saltIonicStrength);

}  // namespace solvara
