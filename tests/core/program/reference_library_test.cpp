#include "core/program/reference_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/chemistry/chemical_formula.h"
#include "core/program/program_model.h"

namespace solvara {
namespace {

const ReferenceLibrary& library() { return ReferenceLibrary::builtIn(); }

TEST(ReferenceLibraryTest, HoldsTheNamesScriptsRelyOn) {
    for (const char* name :
         {"potassium dihydrogenphosphate", "disodium hydrogenphosphate",
          "potassium hydrogen phthalate", "sodium tetraborate", "sodium hydrogencarbonate",
          "sodium carbonate", "potassium dihydrogen citrate", "potassium hydrogen tartrate", "Tris",
          "Tris hydrochloride"}) {
        EXPECT_NE(library().FindReagent(name), nullptr) << name;
    }
    for (const char* name :
         {"Tris", "MES", "MOPS", "PIPES", "Bis-Tris", "Tricine", "glycine buffer", "borate buffer",
          "carbonate buffer", "phosphate-buffered saline"}) {
        EXPECT_NE(library().FindBufferGroup(name), nullptr) << name;
    }
}

TEST(ReferenceLibraryTest, EveryNumberNamesAKnownSource) {
    // Parsing refuses unknown keys, so this checks that every step has one at all.
    for (const LibraryAcid& acid : library().acids()) {
        for (const LibraryAcidStep& step : acid.steps) {
            EXPECT_TRUE(library().sources().contains(step.source)) << acid.name;
            if (step.deltaH && !step.deltaHSource.empty()) {
                EXPECT_TRUE(library().sources().contains(step.deltaHSource)) << acid.name;
            }
        }
    }
    for (const LibraryBufferGroup& group : library().bufferGroups()) {
        if (group.forcedIonicStrength) {
            EXPECT_TRUE(library().sources().contains(group.source)) << group.name;
        }
    }
}

TEST(ReferenceLibraryTest, RefusesAStepWhoseSourceIsNotListed) {
    const char* text = R"({"sources": {}, "moieties": [], "reagents": [], "bufferGroups": [],
        "acids": [{"name": "X", "forms": ["HX", "X^-"], "steps": [{"pK": 4, "source": "nowhere"}]}]})";
    try {
        ReferenceLibrary::parse(text);
        FAIL() << "accepted an unlisted source";
    } catch (const ReferenceLibraryError& error) {
        EXPECT_NE(std::string(error.what()).find("acid \"X\", step 1"), std::string::npos)
            << error.what();
    }
}

TEST(ReferenceLibraryTest, RefusesFormsThatDoNotMatchTheSteps) {
    const char* text = R"({"sources": {"s": "a source"}, "moieties": [], "reagents": [],
        "bufferGroups": [], "acids": [{"name": "X", "forms": ["HX"], "steps": [{"pK": 4, "source": "s"}]}]})";
    EXPECT_THROW(ReferenceLibrary::parse(text), ReferenceLibraryError);
    EXPECT_THROW(ReferenceLibrary::parse("[1, 2"), ReferenceLibraryError);
}

TEST(ReferenceLibraryTest, ClassicSlopeFollowsFromTheEnthalpy) {
    const LibraryAcid* tris = library().FindAcid("Tris");
    ASSERT_NE(tris, nullptr);
    // -47450 J/mol / (8.314462618 J/(K mol) * 298.15^2 K^2 * ln 10)
    EXPECT_NEAR(tris->steps[0].dpKadT(), -0.027882, 1e-6);
    const LibraryAcid* phthalic = library().FindAcid("phthalic acid");
    ASSERT_NE(phthalic, nullptr);
    EXPECT_EQ(phthalic->steps[0].dpKadT(), 0.0);  // no enthalpy: no slope is made up
}

TEST(ReferenceLibraryTest, PKEquationsReproduceTheTabulatedValueAt25C) {
    for (const LibraryAcid& acid : library().acids()) {
        for (const LibraryAcidStep& step : acid.steps) {
            if (step.pKEquation) {
                EXPECT_NEAR(step.pKEquation->pKAt(298.15), step.pK, 0.002) << acid.name;
            }
        }
    }
}

TEST(ReferenceLibraryTest, FindsAnAcidAgainByItsForms) {
    const LibraryAcid* mops = library().FindAcidByForms({"HMOPS", "MOPS^-"});
    ASSERT_NE(mops, nullptr);
    EXPECT_EQ(mops->name, "MOPS");
    EXPECT_EQ(library().FindAcidByForms({"HMOPS"}), nullptr);
}

}  // namespace
}  // namespace solvara
