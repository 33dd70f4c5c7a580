#include "core/program/library_import.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/buffer/buffer.h"
#include "core/chemistry/chemical_formula.h"
#include "core/program/database_file.h"
#include "core/program/starter_content.h"
#include "support/temporary_folder.h"

namespace solvara {
namespace {

const ReferenceLibrary& library() { return ReferenceLibrary::builtIn(); }

// The bytes of the database file the program writes for `program`.
std::string databaseFileBytes(ProgramModel& program) {
    testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "solvara.dat";
    writeDatabaseFile(file, program, "");
    return testing::readFile(file);
}

// FNV-1a, 64 bits: a fingerprint that needs no library.
std::uint64_t fingerprint(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Recorded from the starter database file before the library existed: any change to the
// starter content, however small, shows here.
constexpr std::size_t kStarterFileSize = 13378;
constexpr std::uint64_t kStarterFileFingerprint = 432472049783030063ull;

class LibraryImportTest : public ::testing::Test {
  protected:
    std::shared_ptr<ProgramModel> program = makeStarterProgramModel();

    LibraryAddResult addAll() {
        LibraryImport import(*program, library());
        import.AddAll();
        return import.result();
    }
};

TEST_F(LibraryImportTest, AddsEveryEntryIntoTheStarterDatabaseWithoutProblems) {
    const LibraryAddResult result = addAll();
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    // The starter database already has phosphate, citrate, HEPES and acetate.
    EXPECT_EQ(result.acids, static_cast<int>(library().acids().size()) - 4);
    // It also has a "disodium hydrogenphosphate", which the library's buffers then use.
    EXPECT_EQ(result.reagents, static_cast<int>(library().reagents().size()) - 1);
    EXPECT_TRUE(program->IsModified());
    for (const LibraryBufferGroup& group : library().bufferGroups()) {
        const Buffer* variant = program->buffers.DefaultVariant(group.name);
        ASSERT_NE(variant, nullptr) << group.name;
        EXPECT_NE(variant->FirstReagent(), nullptr) << group.name;
        EXPECT_NE(variant->SecondReagent(), nullptr) << group.name;
        EXPECT_TRUE(variant->HasMainComponent()) << group.name;
    }
}

TEST_F(LibraryImportTest, EveryAcidsFormsParseAndTheirChargesFallByOne) {
    addAll();
    for (const LibraryAcid& entry : library().acids()) {
        const BLAcid* acid = program->acids.FindByFormula(entry.forms[0]);
        ASSERT_NE(acid, nullptr) << entry.name;
        for (std::size_t form = 0; form < entry.forms.size(); ++form) {
            const ChemicalFormula formula(program->elements, entry.forms[form]);
            EXPECT_GT(formula.molarMass(), 0.0) << entry.forms[form];
            EXPECT_EQ(formula.canonicalForm(), entry.forms[form]);
            if (form > 0) {
                EXPECT_EQ(acid->charges[form], acid->charges[form - 1] - 1) << entry.forms[form];
            }
        }
    }
}

TEST_F(LibraryImportTest, EveryReagentAnalysesToTheAcidItNames) {
    addAll();
    for (const LibraryReagent& entry : library().reagents()) {
        const Reagent* reagent = program->reagents.FindByName(entry.name);
        ASSERT_NE(reagent, nullptr) << entry.name;
        EXPECT_TRUE(reagent->analysed) << entry.name << ": " << reagent->analysisLog;
        const LibraryAcid* acidEntry = library().FindAcid(entry.acid);
        ASSERT_NE(acidEntry, nullptr) << entry.name;
        const BLAcid* acid = program->acids.FindByFormula(acidEntry->forms[0]);
        ASSERT_NE(acid, nullptr) << entry.name;
        EXPECT_DOUBLE_EQ(reagent->multiplierOf(acid->id), entry.multiplier) << entry.name;
        // Potassium is the one spectator: no piece may fall through as an unknown ion.
        for (const Spectator& spectator : reagent->spectators) {
            EXPECT_EQ(spectator.formula, "K^+") << entry.name;
        }
    }
}

// Molar masses from the IUPAC atomic weights of the built-in table, worked by hand.
TEST_F(LibraryImportTest, MolarMassesAgreeWithTheFormulas) {
    addAll();
    const struct {
        const char* reagent;
        double molarMass;
    } cases[] = {
        {"Tris", 121.1350},                // C4H11NO3
        {"Tris hydrochloride", 157.5960},  // C4H12NO3Cl
        {"sodium tetraborate", 381.3721},  // Na2B4O7.10H2O
        {"potassium hydrogen phthalate", 204.2212},
        {"MOPS free acid", 209.2634},  // C7H15NO4S
        {"disodium hydrogenphosphate dihydrate", 177.9908},
        {"sodium carbonate decahydrate", 286.1412},
    };
    for (const auto& c : cases) {
        const Reagent* reagent = program->reagents.FindByName(c.reagent);
        ASSERT_NE(reagent, nullptr) << c.reagent;
        EXPECT_NEAR(reagent->molarMass, c.molarMass, 0.01) << c.reagent;
    }
}

TEST_F(LibraryImportTest, AddingTheLibraryTwiceAddsNothingTheSecondTime) {
    const LibraryAddResult first = addAll();
    EXPECT_GT(first.entries(), 0);
    const int acids = program->acids.Count();
    const int reagents = program->reagents.Count();
    const std::size_t variants = program->buffers.VariantCount();
    const LibraryAddResult second = addAll();
    EXPECT_EQ(second.entries(), 0);
    EXPECT_EQ(second.moieties, 0);
    EXPECT_TRUE(second.problems.empty());
    EXPECT_EQ(program->acids.Count(), acids);
    EXPECT_EQ(program->reagents.Count(), reagents);
    EXPECT_EQ(program->buffers.VariantCount(), variants);
}

TEST_F(LibraryImportTest, ANameTakenByOtherContentIsReportedNotOverwritten) {
    BLAcid impostor = program->acids.At(0);
    impostor.name = "Tris";
    ASSERT_TRUE(program->acids.Add(impostor, true));
    LibraryImport import(*program, library());
    EXPECT_FALSE(import.AddAcid("Tris"));
    ASSERT_EQ(import.result().problems.size(), 1u);
    EXPECT_NE(import.result().problems[0].find("\"Tris\""), std::string::npos);
    EXPECT_EQ(program->acids.FindByName("Tris")->forms[0], impostor.forms[0]);
    // The reagent needing it is refused as well, not bound to the impostor.
    EXPECT_FALSE(import.AddReagent("Tris hydrochloride"));
    EXPECT_EQ(program->reagents.FindByName("Tris hydrochloride"), nullptr);
}

TEST_F(LibraryImportTest, AddingABufferGroupBringsItsReagentsAcidsAndMoieties) {
    LibraryImport import(*program, library());
    ASSERT_TRUE(import.AddBufferGroup("Tris"));
    EXPECT_EQ(import.result().acids, 1);
    EXPECT_EQ(import.result().reagents, 2);
    EXPECT_EQ(import.result().buffers, 2);
    EXPECT_EQ(import.result().moieties, 1);
    EXPECT_GE(program->elements.find("Tris"), ElementTable::kFirstMoiety);
    const BLAcid* tris = program->acids.FindByName("Tris");
    ASSERT_NE(tris, nullptr);
    EXPECT_DOUBLE_EQ(tris->pKa[0], 8.072);
    EXPECT_NEAR(tris->dpKadT[0], -0.02788, 1e-5);
    EXPECT_EQ(program->buffers.DefaultVariant("Tris")->name, "Tris/Tris hydrochloride");
    EXPECT_FALSE(import.AddBufferGroup("Tris"));
}

// The starter content is a fixed part of the program; the library sits beside it and adds
// to a database only what it lacks.
TEST_F(LibraryImportTest, TheStarterContentStaysUnchangedByteForByte) {
    const std::string starter = databaseFileBytes(*program);
    EXPECT_EQ(starter.size(), kStarterFileSize);
    EXPECT_EQ(fingerprint(starter), kStarterFileFingerprint);

    addAll();
    const std::shared_ptr<ProgramModel> fresh = makeStarterProgramModel();
    for (int position = 0; position < fresh->acids.Count(); ++position) {
        const BLAcid& before = fresh->acids.At(position);
        const BLAcid& after = program->acids.At(position);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.forms, before.forms);
        EXPECT_EQ(after.pKa, before.pKa);
        EXPECT_EQ(after.dpKadT, before.dpKadT);
    }
    for (int position = 0; position < fresh->reagents.Count(); ++position) {
        EXPECT_EQ(program->reagents.At(position).formula, fresh->reagents.At(position).formula);
        EXPECT_EQ(program->reagents.At(position).concentration,
                  fresh->reagents.At(position).concentration);
    }
}

}  // namespace
}  // namespace solvara
