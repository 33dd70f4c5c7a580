#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/program/database_file.h"
#include "support/cli_runner.h"
#include "support/temporary_folder.h"

namespace solvara {
namespace {

using testing::runCliWith;

nlohmann::json jsonOf(const testing::CliResult& result) {
    EXPECT_EQ(result.status, 0) << result.err;
    return nlohmann::json::parse(result.out);
}

TEST(LibraryCommands, ListLibraryGivesTheEntriesWithTheirSources) {
    const nlohmann::json acids = jsonOf(runCliWith({"--json", "list", "library", "acids"}));
    ASSERT_FALSE(acids["acids"].empty());
    EXPECT_FALSE(acids.contains("reagents"));
    for (const nlohmann::json& acid : acids["acids"]) {
        for (const nlohmann::json& step : acid["steps"]) {
            EXPECT_TRUE(acids["sources"].contains(step["source"].get<std::string>()))
                << acid["name"];
        }
    }
    const nlohmann::json all = jsonOf(runCliWith({"--json", "list", "library"}));
    EXPECT_TRUE(all.contains("reagents"));
    EXPECT_TRUE(all.contains("buffers"));

    const testing::CliResult text = runCliWith({"list", "library", "buffers"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("phosphate-buffered saline"), std::string::npos);
    EXPECT_NE(text.out.find("cshpbs2006: "), std::string::npos) << text.out;

    EXPECT_NE(runCliWith({"list", "acids", "reagents"}).status, 0);
}

TEST(LibraryCommands, ABufferOfTheLibraryIsDesignedOnAFreshMachine) {
    const nlohmann::json design =
        jsonOf(runCliWith({"--json", "buffer", "--buffer", "Tris", "--ph", "7.4", "--concentration",
                           "0.05", "--volume", "1"}));
    EXPECT_NE(design.dump().find("Tris hydrochloride"), std::string::npos) << design;
    EXPECT_NE(runCliWith({"buffer", "--buffer", "no such buffer", "--ph", "7", "--concentration",
                          "0.05", "--volume", "1"})
                  .status,
              0);
}

TEST(LibraryCommands, SalineGetsItsUsualIonicStrengthUnlessAnotherIsNamed) {
    const std::vector<std::string> pbs{"buffer", "--buffer", "phosphate-buffered saline",
                                       "--ph",   "7.4",      "--concentration",
                                       "0.01",   "--volume", "1"};
    const testing::CliResult usual = runCliWith(pbs);
    ASSERT_EQ(usual.status, 0) << usual.err;
    EXPECT_NE(usual.out.find("sodium chloride, solid"), std::string::npos) << usual.out;
    EXPECT_NE(usual.out.find("0.1700 M (forced)"), std::string::npos) << usual.out;

    std::vector<std::string> other = pbs;
    other.insert(other.end(), {"--force-is", "0.1"});
    const testing::CliResult named = runCliWith(other);
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("0.1000 M (forced)"), std::string::npos) << named.out;
}

TEST(LibraryCommands, AReagentOfTheLibraryIsFoundByName) {
    const nlohmann::json solution = jsonOf(runCliWith(
        {"--json", "ph", "--reagent", "Tris:0.05", "--reagent", "Tris hydrochloride:0.05"}));
    EXPECT_NEAR(solution["pH"].get<double>(), 8.18, 0.02) << solution;
}

TEST(LibraryCommands, AddLibraryWritesTheDatabaseWithTheLibraryAddedOnce) {
    testing::TemporaryFolder folder;
    const std::string first = (folder.path() / "first.dat").string();
    const std::string second = (folder.path() / "second.dat").string();
    const nlohmann::json added = jsonOf(runCliWith({"--json", "database", "add-library", first}));
    EXPECT_GT(added["added"]["acids"].get<int>(), 20);
    EXPECT_TRUE(added["problems"].empty()) << added;
    const DatabaseFileContent content = readDatabaseFile(first);
    ASSERT_NE(content.program, nullptr) << content.reason;
    EXPECT_NE(content.program->buffers.DefaultVariant("MOPS"), nullptr);

    const nlohmann::json again =
        jsonOf(runCliWith({"--json", "--database", first, "database", "add-library", second}));
    EXPECT_EQ(again["added"]["acids"], 0);
    EXPECT_EQ(again["added"]["reagents"], 0);
    EXPECT_EQ(again["added"]["buffers"], 0);
}

}  // namespace
}  // namespace solvara
