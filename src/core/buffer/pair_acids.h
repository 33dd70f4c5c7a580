#pragma once

#include <array>

namespace solvara {

class ActivityCoefficients;
class BLAcid;
class Reagent;

// The distinct acids of a buffer's two reagents. The two reagents of a buffer mostly carry the
// same acid (two forms of phosphate, an acid and its salt): a solve then works out that acid's
// constants once per pass instead of once per reagent.
class PairAcids {
  public:
    PairAcids(const Reagent& first, const Reagent& second, double daviesC);

    // What Reagent::computeConstants of both reagents does.
    void computeConstants(double temperature, double ionicStrength,
                          const ActivityCoefficients& coefficients) const;

  private:
    static constexpr int kMaxAcids = 8;

    const Reagent& first_;
    const Reagent& second_;
    double daviesC_;
    std::array<BLAcid*, kMaxAcids> acids_{};
    int count_ = 0;
    // More acids than kMaxAcids: each reagent computes its own.
    bool tooMany_ = false;
};

}  // namespace solvara
