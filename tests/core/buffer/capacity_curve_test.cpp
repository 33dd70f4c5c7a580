#include "core/buffer/capacity_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/buffer/buffer_mixture_ph.h"
#include "core/buffer/buffer_preparation.h"
#include "core/buffer/mixing_line.h"
#include "core/chemistry/bl_acid.h"
#include "core/chemistry/bl_acid_database.h"
#include "core/chemistry/reagent.h"
#include "support/preparation_fixture.h"

namespace solvara {
namespace {

using CapacityCurveTest = testing::PreparationTest;

constexpr double kTotal = 0.1;
constexpr double kSalt = 0.05;

// The pH of the two end mixtures of a buffer's mixing line, lowest first.
std::pair<double, double> endsOf(Buffer& buffer, double total, double temperature, double salt) {
    const std::optional<MixingLine> line = MixingLine::of(buffer, total);
    EXPECT_TRUE(line.has_value());
    double c1 = 0.0;
    double c2 = 0.0;
    const auto pHAt = [&](double x) {
        line->compositionAt(x, c1, c2);
        return MixturePH(buffer, *buffer.program(), {c1, c2, {temperature, 0.0, false, salt}});
    };
    return std::minmax(pHAt(0.0), pHAt(1.0));
}

struct CurveCase {
    const char* first;
    const char* second;
    const char* mainComponent;
    double total;
    double temperature;
    double salt;
};

// The curve is solved point by point without a search; it must agree with preparations
// searched for by bisection, each with the capacity that preparation has, within 0.1 % of the
// curve's maximum, and be 0 exactly where a preparation fails or lies outside the range.
TEST_F(CapacityCurveTest, AgreesWithTheBisectionAtEveryGridPoint) {
    const CurveCase cases[] = {
        {"sodium dihydrogenphosphate", "disodium hydrogenphosphate", "phosphoric acid", 0.1, 25.0,
         0.0},
        {"sodium dihydrogenphosphate", "disodium hydrogenphosphate", "phosphoric acid", 0.01, 5.0,
         kSalt},
        {"sodium dihydrogenphosphate", "disodium hydrogenphosphate", "phosphoric acid", 0.5, 37.0,
         0.2},
        {"acetic acid", "sodium acetate", "acetic acid", 0.05, 25.0, 0.0},
        {"acetic acid", "sodium hydroxide", "acetic acid", 0.1, 60.0, kSalt},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second + ", C " + std::to_string(c.total) +
                     ", T " + std::to_string(c.temperature) + ", salt " + std::to_string(c.salt));
        Buffer buffer = bufferOf(c.first, c.second, c.mainComponent);
        const std::pair<double, double> ends = endsOf(buffer, c.total, c.temperature, c.salt);
        const std::vector<double>* curve = CapacityCurve(
            buffer, *program, (ends.first + ends.second) / 2.0, c.total, c.temperature, c.salt);
        ASSERT_NE(curve, nullptr);
        ASSERT_EQ(curve->size(), 280u);
        const double maximum = *std::max_element(curve->begin(), curve->end());
        ASSERT_GT(maximum, 0.0);
        // The grid points strictly inside the range, one step clear of its top.
        const double first = std::floor(std::max(ends.first, 0.0) / 0.05) + 1;
        const double end = std::floor(std::min(ends.second, 14.0) / 0.05) - 1;
        int compared = 0;
        for (std::size_t i = 0; i < curve->size(); ++i) {
            SCOPED_TRACE(i);
            const auto point = static_cast<double>(i);
            double expected = 0.0;
            double c1 = 0.0;
            double c2 = 0.0;
            Buffer fresh = bufferOf(c.first, c.second, c.mainComponent);
            if (point >= first && point < end &&
                PrepareBuffer(fresh, *program,
                              {0.05 * point, c.total, c.temperature, false, c.salt}, c1, c2)) {
                expected =
                    BufferCapacity(fresh, *program, {c1, c2, {c.temperature, 0.0, false, c.salt}});
                ++compared;
            }
            EXPECT_NEAR((*curve)[i], expected, 1e-3 * maximum);
            if (expected == 0.0) {
                EXPECT_EQ((*curve)[i], 0.0);
            }
        }
        EXPECT_GT(compared, 10);
    }
}

TEST_F(CapacityCurveTest, AnotherWantedPHInsideTheRangeReusesTheCurve) {
    Buffer buffer = phosphate72();
    ASSERT_NE(CapacityCurve(buffer, *program, 7.4, kTotal, 25.0, 0.0), nullptr);
    // A mark no computation would make.
    buffer.capacityCurve[140] = -1.0;
    EXPECT_EQ((*CapacityCurve(buffer, *program, 7.45, kTotal, 25.0, 0.0))[140], -1.0);
    // Outside the range there is no curve to show, but it is kept for the next pH inside.
    EXPECT_EQ(CapacityCurve(buffer, *program, 11.0, kTotal, 25.0, 0.0), nullptr);
    EXPECT_EQ((*CapacityCurve(buffer, *program, 6.5, kTotal, 25.0, 0.0))[140], -1.0);
}

// Every change of what the solves read computes the curve afresh.
TEST_F(CapacityCurveTest, IsComputedAfreshWhenAnythingButTheWantedPHChanges) {
    struct Change {
        const char* what;
        std::function<void(Buffer&, double&, double&, double&)> apply;
    };
    const Change changes[] = {
        {"total", [](Buffer&, double& total, double&, double&) { total = 0.11; }},
        {"temperature", [](Buffer&, double&, double& temperature, double&) { temperature = 26.0; }},
        {"salt", [](Buffer&, double&, double&, double& salt) { salt = 0.01; }},
        {"Davies coefficient",
         [this](Buffer&, double&, double&, double&) { program->defaults.daviesC = -0.2; }},
        {"base excess",
         [](Buffer& buffer, double&, double&, double&) { buffer.baseExcess = 1e-4; }},
        {"stock of a reagent",
         [this](Buffer&, double&, double&, double&) {
             reagent("disodium hydrogenphosphate").concentration = 0.4;
         }},
        {"pKa of an acid",
         [this](Buffer&, double&, double&, double&) {
             program->acids.FindByName("phosphoric acid")->pKa[1] = 7.0;
         }},
        {"reagent", [this](Buffer& buffer, double&, double&,
                           double&) { buffer.SetFirstReagent(reagent("phosphoric acid")); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        program = makeStarterProgramModel();
        Buffer buffer = phosphate72();
        double total = kTotal;
        double temperature = 25.0;
        double salt = 0.0;
        ASSERT_NE(CapacityCurve(buffer, *program, 7.2, total, temperature, salt), nullptr);
        buffer.capacityCurve[140] = -1.0;
        change.apply(buffer, total, temperature, salt);
        const std::vector<double>* curve =
            CapacityCurve(buffer, *program, 7.2, total, temperature, salt);
        ASSERT_NE(curve, nullptr);
        EXPECT_GT((*curve)[140], 0.0);
    }
}

TEST_F(CapacityCurveTest, IsNotMadeForABufferThatCannotBePrepared) {
    Buffer noTotal = phosphate72();
    EXPECT_EQ(CapacityCurve(noTotal, *program, 7.4, 0.0, 25.0, 0.0), nullptr);
    EXPECT_EQ(noTotal.capacityCurveKey, CapacityCurveKey{});
    EXPECT_TRUE(noTotal.capacityCurve.empty());

    Buffer noMainComponent = phosphate72();
    noMainComponent.SetMainComponent(-1);
    EXPECT_EQ(CapacityCurve(noMainComponent, *program, 7.4, kTotal, 25.0, 0.0), nullptr);

    Buffer noStock = phosphate72();
    reagent("disodium hydrogenphosphate").concentration = 0.0;
    EXPECT_EQ(CapacityCurve(noStock, *program, 7.4, kTotal, 25.0, 0.0), nullptr);
}

TEST_F(CapacityCurveTest, ADroppedCurveIsMadeAgainTheSame) {
    Buffer buffer = phosphate72();
    ASSERT_NE(CapacityCurve(buffer, *program, 7.4, kTotal, 25.0, 0.0), nullptr);
    const std::vector<double> before = buffer.capacityCurve;
    buffer.capacityCurve.clear();
    const std::vector<double>* again = CapacityCurve(buffer, *program, 7.4, kTotal, 25.0, 0.0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, before);
}

}  // namespace
}  // namespace solvara
