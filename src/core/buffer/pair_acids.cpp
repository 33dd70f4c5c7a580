#include "core/buffer/pair_acids.h"

#include <algorithm>
#include <cstddef>

#include "core/chemistry/bl_acid.h"
#include "core/chemistry/reagent.h"

namespace solvara {

PairAcids::PairAcids(const Reagent& first, const Reagent& second, double daviesC)
    : first_(first), second_(second), daviesC_(daviesC) {
    for (const Reagent* reagent : {&first, &second}) {
        for (int i = 0; i < reagent->acidCount(); ++i) {
            BLAcid* acid = reagent->acid(i);
            const auto known = acids_.begin() + count_;
            if (acid == nullptr || std::find(acids_.begin(), known, acid) != known) continue;
            if (count_ == kMaxAcids) {
                tooMany_ = true;
                return;
            }
            acids_[static_cast<std::size_t>(count_++)] = acid;
        }
    }
}

void PairAcids::computeConstants(double temperature, double ionicStrength,
                                 const ActivityCoefficients& coefficients) const {
    if (tooMany_) {
        first_.computeConstants(temperature, ionicStrength, coefficients);
        second_.computeConstants(temperature, ionicStrength, coefficients);
        return;
    }
    for (int i = 0; i < count_; ++i) {
        acids_[static_cast<std::size_t>(i)]->computeConstants(temperature, ionicStrength,
                                                              &coefficients, daviesC_);
    }
}

}  // namespace solvara
