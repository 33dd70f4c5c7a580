#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace solvara {
namespace {

using testing::runCliWith;

nlohmann::json phJson(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ph");
    arguments.push_back("--json");
    const auto result = runCliWith(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    return nlohmann::json::parse(result.out);
}

// The 1:1 phosphate standard (certified pH(S) 6.865 at 25 degC: Buck et al., Pure Appl. Chem.
// 74, 2169 (2002), table 3), made with the sodium salts of the starter database. Their sodium is
// the starter's acid "sodium hydroxide", which the library does not hold.
const std::vector<std::string> kPhosphate{"--reagent", "sodium dihydrogenphosphate:0.025",
                                          "--reagent", "disodium hydrogenphosphate:0.025"};

TEST(PhModelOption, TheThermodynamicModelMeetsTheStandardAndSaysSo) {
    std::vector<std::string> arguments = kPhosphate;
    const auto classic = phJson(arguments);
    arguments.insert(arguments.end(), {"--model", "thermodynamic"});
    const auto thermodynamic = phJson(arguments);

    EXPECT_EQ(classic["model"], "classic");
    EXPECT_EQ(classic["concentrationScale"], "mol/L");
    EXPECT_FALSE(classic.contains("acidsWithoutThermodynamicData"));
    EXPECT_EQ(thermodynamic["model"], "thermodynamic");
    EXPECT_EQ(thermodynamic["concentrationScale"], "mol/kg");
    EXPECT_EQ(thermodynamic["acidsWithoutThermodynamicData"],
              nlohmann::json::array({"sodium hydroxide"}));

    EXPECT_NEAR(thermodynamic["pH"].get<double>(), 6.865, 0.01);
    EXPECT_GT(std::abs(classic["pH"].get<double>() - 6.865), 0.02);
    // 0.025 mol/L of each salt is 0.0251 mol/kg, an ionic strength of about 0.1 mol/kg.
    EXPECT_NEAR(thermodynamic["ionicStrength"].get<double>(), 0.1003, 0.0005);
    EXPECT_GT(thermodynamic["bufferCapacity"].get<double>(), 0.0);
}

// The library's salts, found by name on a fresh machine; pH(S) 6.841 at 37 degC (same table).
TEST(PhModelOption, TheLibrarysPhosphateSaltsAt37Degrees) {
    const auto json =
        phJson({"--model", "thermodynamic", "--reagent", "potassium dihydrogenphosphate:0.025",
                "--reagent", "disodium hydrogenphosphate:0.025", "--temperature", "37"});
    EXPECT_NEAR(json["pH"].get<double>(), 6.841, 0.01);
}

TEST(PhModelOption, AnAcidTheLibraryLacksIsNamedAndFallsBackToItsSlope) {
    const auto result =
        runCliWith({"ph", "--model", "thermodynamic", "--reagent", "ammonium chloride:0.1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("model:           thermodynamic\n"), std::string::npos);
    EXPECT_NE(result.out.find("no thermodynamic data for ammonia: its linear dpKa/dT is used"),
              std::string::npos)
        << result.out;
    // The ionic strength and the species table say they are molal.
    EXPECT_NE(result.out.find(" mol/kg\n"), std::string::npos);
    EXPECT_NE(result.out.find("m (mol/kg)"), std::string::npos);
}

TEST(PhModelOption, UnknownModelsAndOutputsThatDoNotNameTheModelAreRefused) {
    EXPECT_NE(runCliWith({"ph", "--model", "davies"}).status, 0);
    const auto csv = runCliWith({"ph", "--model", "thermodynamic", "--csv"});
    EXPECT_NE(csv.status, 0);
    EXPECT_NE(csv.err.find("--model thermodynamic acts on text and --json output only"),
              std::string::npos);
}

}  // namespace
}  // namespace solvara
