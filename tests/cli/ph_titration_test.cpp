#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/pdf_text.h"
#include "support/temporary_folder.h"

namespace solvara {
namespace {

using testing::runCliWith;

const std::vector<std::string> kAceticAcid{
    "ph",  "--reagent", "acetic acid:0.1:25",   "--volume-mode",
    "sum", "--titrate", "sodium hydroxide:0.1", "--to",
    "30"};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(PhTitration, PrintsTheCurveAsCsv) {
    const auto result = runCliWith(with(kAceticAcid, {"--step", "2.5"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // The pH of 0.1 M acetic acid before any titrant.
    EXPECT_EQ(result.out.rfind("volume (mL),pH,dpH/dV (1/mL)\r\n0,2.881,", 0), 0u) << result.out;
    // 0 to 30 mL in 2.5 mL steps, after the heading.
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = result.out.find("\r\n", at)) != std::string::npos; at += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 14u);
    EXPECT_NE(result.out.find("\r\n30,"), std::string::npos);
}

TEST(PhTitration, JsonHoldsThePointsAndTheMarkedPoints) {
    const auto result = runCliWith(with(kAceticAcid, {"--json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_TRUE(json["success"]);
    EXPECT_EQ(json["sampleVolume"], 25.0);
    EXPECT_EQ(json["points"].size(), 601u);
    ASSERT_EQ(json["equivalencePoints"].size(), 1u);
    EXPECT_NEAR(json["equivalencePoints"][0]["volume"].get<double>(), 25.0, 0.02);
    ASSERT_EQ(json["halfEquivalencePoints"].size(), 1u);
    EXPECT_NEAR(json["halfEquivalencePoints"][0]["volume"].get<double>(), 12.5, 0.01);
    for (const char* key : {"volume", "pH", "dpHdV", "bufferCapacity"}) {
        EXPECT_TRUE(json["points"][100].contains(key)) << key;
    }
}

TEST(PhTitration, RefusesOptionsThatCannotAct) {
    const std::vector<std::vector<std::string>> refused{
        {"ph", "--reagent", "acetic acid:0.1", "--to", "30"},
        {"ph", "--reagent", "acetic acid:0.1", "--titrate", "sodium hydroxide:0.1"},
        {"ph", "--reagent", "acetic acid:0.1", "--titrate", "sodium hydroxide:0.1", "--to", "30"},
        with(kAceticAcid, {"--sample-volume", "25"}),
        with(kAceticAcid, {"--csv"}),
        with(kAceticAcid, {"--report"}),
        with(kAceticAcid, {"--distribution"}),
        with(kAceticAcid, {"--digits", "6"}),
        with(kAceticAcid, {"--step", "0"}),
        {"ph", "--reagent", "acetic acid:0.1:25", "--volume-mode", "sum", "--titrate",
         "sodium hydroxide:0", "--to", "30"},
        {"ph", "--reagent", "acetic acid:0.1:25", "--volume-mode", "sum", "--titrate",
         "sodium hydroxide:0.1:5", "--to", "30"},
    };
    for (const auto& arguments : refused) {
        const auto result = runCliWith(arguments);
        EXPECT_EQ(result.status, 2) << arguments.back() << ": " << result.out;
        EXPECT_FALSE(result.err.empty());
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

TEST(PhTitration, ATitrationThatCannotBeDoneFails) {
    const auto unknown = runCliWith({"ph", "--reagent", "acetic acid:0.1:25", "--volume-mode",
                                     "sum", "--titrate", "Xy:0.1", "--to", "30", "--json"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find("The titrant's formula could not be analysed."), std::string::npos)
        << unknown.out;
}

#ifdef SOLVARA_CLI_PDF
TEST(PhTitration, WritesThePlotAsPdf) {
    const testing::TemporaryFolder folder;
    const std::string pdf = (folder.path() / "titration.pdf").string();
    const auto result = runCliWith(with(kAceticAcid, {"--pdf", pdf}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = testing::pdfText(pdf);
    EXPECT_NE(text.find("Titration"), std::string::npos) << text;
    EXPECT_NE(text.find("Equivalence points:"), std::string::npos) << text;
    EXPECT_NE(text.find("25.00 mL"), std::string::npos) << text;
}
#endif

}  // namespace
}  // namespace solvara
