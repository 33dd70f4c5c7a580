// The thermodynamic model against the certified pH(S) of the primary reference buffers, made up
// as a user types them: the library's reagents at their molalities given as mol/L.
//
// pH(S) values: R. P. Buck et al., Measurement of pH. Definition, standards, and procedures
// (IUPAC Recommendations 2002), Pure Appl. Chem. 74, 2169-2200 (2002), table 3 (values of
// pH(PS) of the primary standards from 0 to 50 degC), which takes them from the NBS/NIST
// certifications (R. G. Bates, J. Res. Natl. Bur. Stand. 66A, 179 (1962); citrate and
// carbonate: R. G. Bates et al., ibid. 73A, 37 (1969)).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/phcalc/ph_solution.h"
#include "core/program/library_import.h"
#include "core/program/program_model.h"

namespace solvara {
namespace {

struct StandardBuffer {
    const char* name;
    std::vector<std::pair<const char*, double>> reagents;  // library reagent, mol/kg
};

struct CertifiedValue {
    double temperature;  // degC
    double pH;
};

struct StandardCase {
    StandardBuffer buffer;
    std::vector<CertifiedValue> certified;
    // What the model reaches over these temperatures; 0.01 is the aim. The larger bounds are
    // where it falls short (the data's temperature dependence: no heat capacity for phthalate's
    // second step, enthalpies alone for citrate's second and third; carbonate throughout), kept
    // so that a change that makes them worse is caught.
    double tolerance;
};

const StandardBuffer kPhosphate11{
    "phosphate 1:1",
    {{"potassium dihydrogenphosphate", 0.025}, {"disodium hydrogenphosphate", 0.025}}};
const StandardBuffer kPhosphate135{
    "phosphate 1:3.5",
    {{"potassium dihydrogenphosphate", 0.008695}, {"disodium hydrogenphosphate", 0.03043}}};
const StandardBuffer kPhthalate{"potassium hydrogen phthalate",
                                {{"potassium hydrogen phthalate", 0.05}}};
const StandardBuffer kBorax{"borax", {{"sodium tetraborate", 0.01}}};
const StandardBuffer kCarbonate{"carbonate",
                                {{"sodium hydrogencarbonate", 0.025}, {"sodium carbonate", 0.025}}};
const StandardBuffer kCitrate{"potassium dihydrogen citrate",
                              {{"potassium dihydrogen citrate", 0.05}}};

double thermodynamicPH(const StandardBuffer& buffer, double temperature) {
    std::shared_ptr<ProgramModel> program = makeStarterProgramModel();
    program->defaults.model = EquilibriumModel::thermodynamic;
    LibraryImport import(*program, ReferenceLibrary::builtIn());
    pHSolution solution(*program);
    solution.temperature = temperature;
    for (const auto& [name, molality] : buffer.reagents) {
        import.AddReagent(name);
        const Reagent* reagent = program->reagents.FindByName(name);
        if (reagent == nullptr) throw std::logic_error(std::string("no reagent ") + name);
        ReagentpHCalculator row(*reagent, 0.0);
        row.concentration = molality;
        row.analyze(true);
        solution.addReagent(row);
    }
    if (!solution.recalculate()) throw std::logic_error("no pH");
    return solution.pH;
}

class ThermodynamicStandardsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(ThermodynamicStandardsTest, MeetsTheCertifiedPH) {
    const StandardCase& c = GetParam();
    for (const CertifiedValue& value : c.certified) {
        EXPECT_NEAR(thermodynamicPH(c.buffer, value.temperature), value.pH, c.tolerance)
            << c.buffer.name << " at " << value.temperature << " degC";
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrimaryStandards, ThermodynamicStandardsTest,
    ::testing::Values(
        StandardCase{kPhosphate11, {{15, 6.900}, {25, 6.865}, {37, 6.841}, {50, 6.833}}, 0.01},
        StandardCase{kPhosphate11, {{0, 6.984}, {5, 6.951}}, 0.015},
        StandardCase{kPhosphate135, {{5, 7.500}, {25, 7.413}, {37, 7.386}, {40, 7.380}}, 0.01},
        StandardCase{kPhosphate135, {{50, 7.367}}, 0.02},
        StandardCase{kPhthalate, {{0, 4.000}, {25, 4.005}, {37, 4.022}, {40, 4.027}}, 0.01},
        StandardCase{kPhthalate, {{50, 4.050}}, 0.025},
        StandardCase{kBorax, {{10, 9.332}, {25, 9.180}, {37, 9.088}, {40, 9.068}}, 0.01},
        StandardCase{kBorax, {{0, 9.464}, {50, 9.011}}, 0.015},
        StandardCase{kCarbonate, {{0, 10.317}, {25, 10.012}, {37, 9.910}, {50, 9.828}}, 0.02},
        StandardCase{kCitrate, {{20, 3.788}, {25, 3.776}, {30, 3.766}}, 0.01},
        StandardCase{kCitrate, {{0, 3.863}, {37, 3.756}, {50, 3.749}}, 0.03}));

}  // namespace
}  // namespace solvara
