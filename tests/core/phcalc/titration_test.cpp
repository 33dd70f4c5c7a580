#include "core/phcalc/titration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>

#include "core/equilibrium/activity_coefficients.h"
#include "support/ph_document_fixture.h"

namespace solvara {
namespace {

class TitrationTest : public testing::PhDocumentFixture {
  protected:
    // The titrant is a reagent of the database by name, else a formula.
    TitrationRequest request(const char* titrant, double concentration, double lastVolume,
                             std::optional<double> sampleVolume = std::nullopt) const {
        TitrationRequest request;
        if (const Reagent* known = program_->reagents.FindByName(titrant)) {
            request.titrant = *known;
        } else {
            request.titrant = Reagent(*program_);
            request.titrant.setFormula(titrant, program_->elements);
        }
        request.titrant.analyze(true);
        request.titrantConcentration = concentration;
        request.lastVolume = lastVolume;
        request.sampleVolume = sampleVolume;
        return request;
    }

    // The document's rows become exactly these.
    void replaceRows(
        std::initializer_list<std::tuple<const char*, const char*, double, double>> rows) {
        while (document_.reagentCount() > 1) document_.removeReagent(1);
        setRows(rows);
    }

    double pKaOf(const char* acidName, int step) {
        return document_.acids().FindByName(acidName)->pKa[static_cast<std::size_t>(step - 1)];
    }

    // 25 mL of 0.1 M acetic acid, its volume given by its row.
    void aceticAcidSample() {
        replaceRows({{"", "HAcetate", 0.1, 25.0}});
        document_.setVolumeMode(VolumeMode::sumVolumes);
    }
};

TEST_F(TitrationTest,
       AceticAcidWithSodiumHydroxideHasOneEquivalencePointAtTheStoichiometricVolume) {
    aceticAcidSample();
    const Titration titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0));
    EXPECT_EQ(titration.sampleVolume, 25.0);
    ASSERT_EQ(titration.points.size(), 601u);
    EXPECT_DOUBLE_EQ(titration.points.back().volume, 30.0);
    EXPECT_NEAR(titration.points.front().pH, document_.pH(), 1e-6);
    ASSERT_EQ(titration.equivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.02);
    // Sodium acetate, 0.05 M: weakly basic.
    EXPECT_GT(titration.equivalencePoints[0].pH, 8.0);
    EXPECT_LT(titration.equivalencePoints[0].pH, 9.5);
    ASSERT_EQ(titration.halfEquivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.halfEquivalencePoints[0].volume, 12.5, 0.01);
}

// Every point is the pH of the mixture it names: the same reagents mixed by the pH calculator.
TEST_F(TitrationTest, APointIsThePHOfTheMixtureOfSampleAndTitrant) {
    aceticAcidSample();
    TitrationRequest oneSide = request("sodium hydroxide", 0.1, 20.0);
    oneSide.step = 2.5;
    const Titration titration = titrate(document_, oneSide);
    ASSERT_EQ(titration.points.size(), 9u);
    const TitrationPoint& point = titration.points[3];  // 7.5 mL
    replaceRows({{"", "HAcetate", 0.1, 25.0}, {"", "NaOH", 0.1, 7.5}});
    EXPECT_NEAR(point.pH, document_.pH(), 1e-6);
    // The capacity read from the curve is the solution's own, up to the dilution by the next
    // drop and the width of the step.
    EXPECT_NEAR(point.bufferCapacity, document_.bufferCapacity(), 0.05 * point.bufferCapacity);
}

TEST_F(TitrationTest, AtHalfEquivalenceThePHIsThePracticalPKaOfTheAcid) {
    for (const IonicStrengthMode mode :
         {IonicStrengthMode::ignoreIonicStrength, IonicStrengthMode::calculateIonicStrength}) {
        aceticAcidSample();
        document_.setIonicStrengthMode(mode);
        const Titration titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0));
        ASSERT_EQ(titration.halfEquivalencePoints.size(), 1u);
        const TitrationMark half = titration.halfEquivalencePoints[0];

        // The mixture at half equivalence, calculated on its own, gives the ionic strength the
        // practical pKa is corrected for: pKa + log gamma(1) for a neutral acid.
        replaceRows({{"", "HAcetate", 0.1, 25.0}, {"", "NaOH", 0.1, half.volume}});
        document_.setIonicStrengthMode(mode);
        const double gamma = ActivityCoefficients(document_.resultIonicStrength(), 25.0,
                                                  program_->defaults.daviesC, false)
                                 .gamma(1);
        const double practicalPKa = pKaOf("acetic acid", 1) + std::log10(gamma);
        EXPECT_NEAR(half.pH, practicalPKa, 0.002) << static_cast<int>(mode);
    }
}

TEST_F(TitrationTest, PhosphoricAcidShowsItsTwoVisibleEquivalencePoints) {
    replaceRows({{"", "H_3PO_4", 0.1, 25.0}});
    document_.setVolumeMode(VolumeMode::sumVolumes);
    document_.setIonicStrengthMode(IonicStrengthMode::ignoreIonicStrength);
    const Titration titration = titrate(document_, request("sodium hydroxide", 0.1, 90.0));
    ASSERT_EQ(titration.equivalencePoints.size(), 2u);
    EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.3);
    EXPECT_NEAR(titration.equivalencePoints[1].volume, 50.0, 0.3);
    ASSERT_EQ(titration.halfEquivalencePoints.size(), 2u);
    EXPECT_NEAR(titration.halfEquivalencePoints[1].volume, 37.5, 0.3);
    // The second buffer region centres on the second pKa.
    EXPECT_NEAR(titration.halfEquivalencePoints[1].pH, pKaOf("phosphoric acid", 2), 0.02);
}

// 25 mL of 0.1 M strong acid with 0.1 M strong base, or the other way round: the jump is at
// 25 mL and pH 7, and x mL before it the solution holds as much acid as x mL after it holds
// base, each diluted into its own volume. Potassium hydroxide is the strong base: the sodium
// ion of the database pairs with hydroxide a little.
TEST_F(TitrationTest, StrongAcidAndStrongBaseAreSymmetricAboutPH7) {
    struct Case {
        const char* sample;
        const char* titrant;
    };
    for (const Case& c : {Case{"H^+,Cl^-", "K^+,OH^-"}, Case{"K^+,OH^-", "hydrochloric acid"}}) {
        replaceRows({{"", c.sample, 0.1, 0.0}});
        document_.setIonicStrengthMode(IonicStrengthMode::ignoreIonicStrength);
        const Titration titration = titrate(document_, request(c.titrant, 0.1, 50.0, 25.0));
        ASSERT_EQ(titration.equivalencePoints.size(), 1u) << c.sample;
        EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.002) << c.sample;
        // The jump is so steep that the refined volume's last digits move the pH there.
        EXPECT_NEAR(titration.equivalencePoints[0].pH, 7.0, 0.1) << c.sample;
        ASSERT_EQ(titration.points.size(), 1001u);
        EXPECT_NEAR(titration.points[500].pH, 7.0, 0.005) << c.sample;  // at 25 mL
        for (const int before : {100, 300, 480}) {                      // 20, 10 and 1 mL before
            const TitrationPoint& early = titration.points[static_cast<std::size_t>(before)];
            const TitrationPoint& late = titration.points[static_cast<std::size_t>(1000 - before)];
            const double dilution = std::log10((25.0 + early.volume) / (25.0 + late.volume));
            EXPECT_NEAR(std::fabs(early.pH - 7.0), std::fabs(late.pH - 7.0) - dilution, 0.01)
                << c.sample << " at " << early.volume << " mL";
        }
    }
}

TEST_F(TitrationTest, TheSampleVolumeFollowsTheVolumeMode) {
    // 2.5 mmol of acetic acid in each case, so 25 mL of 0.1 M titrant reach equivalence.
    replaceRows({{"", "HAcetate", 0.5, 5.0}, {"", "NaCl", 0.1, 15.0}});
    document_.setVolumeMode(VolumeMode::sumVolumes);
    Titration titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0));
    EXPECT_EQ(titration.sampleVolume, 20.0);
    ASSERT_EQ(titration.equivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.02);

    document_.setVolumeMode(VolumeMode::finalVolume);
    document_.setSolutionVolume(100.0);
    titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0));
    EXPECT_EQ(titration.sampleVolume, 100.0);
    ASSERT_EQ(titration.equivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.02);

    replaceRows({{"", "HAcetate", 0.05, 0.0}});
    document_.setVolumeMode(VolumeMode::ignoreVolumes);
    titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0, 50.0));
    EXPECT_EQ(titration.sampleVolume, 50.0);
    ASSERT_EQ(titration.equivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.equivalencePoints[0].volume, 25.0, 0.02);
}

TEST_F(TitrationTest, TheDocumentKeepsItsResultsAndItsAcids) {
    replaceRows({{"", "HAcetate", 0.1, 0.0}});
    document_.editAcids([](BLAcidDatabase& acids) { acids.At(0).setPKa(1, 4.5); });
    const std::vector<SolutionForm> species = document_.species();
    const double pH = document_.pH();
    const Titration titration = titrate(document_, request("sodium hydroxide", 0.1, 30.0, 25.0));
    // The edited constant is the one the titration used.
    ASSERT_EQ(titration.halfEquivalencePoints.size(), 1u);
    EXPECT_NEAR(titration.halfEquivalencePoints[0].pH, 4.45, 0.05);
    EXPECT_EQ(document_.pH(), pH);
    ASSERT_EQ(document_.species().size(), species.size());
    for (std::size_t i = 0; i < species.size(); ++i) {
        EXPECT_EQ(document_.species()[i].concentration, species[i].concentration) << i;
        EXPECT_EQ(document_.species()[i].activity, species[i].activity) << i;
    }
    EXPECT_EQ(document_.acids().At(0).pKa[0], 4.5);
    EXPECT_TRUE(document_.resultsValid());
}

TEST_F(TitrationTest, ARequestThatCannotActIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(TitrationRequest&, CpHCalculatorDoc&)> change;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no sample volume", [](TitrationRequest& r, CpHCalculatorDoc&) { r.sampleVolume.reset(); },
         "The solution ignores volumes: say how many mL of it are titrated."},
        {"zero sample volume", [](TitrationRequest& r, CpHCalculatorDoc&) { r.sampleVolume = 0.0; },
         "The sample needs a volume above 0 mL."},
        {"no volumes to sum",
         [](TitrationRequest&, CpHCalculatorDoc& d) { d.setVolumeMode(VolumeMode::sumVolumes); },
         "The volumes of the solution's reagents add up to 0 mL."},
        {"no concentration",
         [](TitrationRequest& r, CpHCalculatorDoc&) { r.titrantConcentration = 0.0; },
         "The titrant needs a concentration above 0 M."},
        {"no step", [](TitrationRequest& r, CpHCalculatorDoc&) { r.step = 0.0; },
         "The titrant volume and its step must be above 0 mL."},
        {"endless volume", [](TitrationRequest& r, CpHCalculatorDoc&) { r.lastVolume = INFINITY; },
         "The titrant volume and its step must be above 0 mL."},
        {"too many points", [](TitrationRequest& r, CpHCalculatorDoc&) { r.step = 1e-6; },
         "The step is too small for that volume: a curve has at most 20001 points."},
        {"unknown titrant",
         [this](TitrationRequest& r, CpHCalculatorDoc&) {
             r.titrant.setFormula("Xy", program_->elements);
             r.titrant.analyze(true);
         },
         "The titrant's formula could not be analysed."},
        {"faulty solution",
         [this](TitrationRequest&, CpHCalculatorDoc& d) {
             d.addReagent(testing::stockRow(*program_, "HAcetate", 0.0));
         },
         "The solution cannot be calculated: see reagent 2."},
    };
    for (const Case& c : cases) {
        replaceRows({{"", "HAcetate", 0.1, 0.0}});
        TitrationRequest r = request("sodium hydroxide", 0.1, 30.0, 25.0);
        c.change(r, document_);
        try {
            titrate(document_, r);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const TitrationError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace solvara
