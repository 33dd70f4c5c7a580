#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/bufferdoc/solvara_doc.h"
#include "core/equilibrium/activity_coefficients.h"
#include "core/program/library_import.h"
#include "core/program/program_model.h"

namespace solvara {
namespace {

// Tris and its hydrochloride at pH 7.4, 0.05 M, 1 L, 25 degC. By hand: with
// r = [Tris]/[HTris+], pH = pKa + log r - log gamma1, and the ionic strength
// is that of the hydrochloride alone, [HTris+] = [Cl-] = c/(1 + r).
TEST(LibraryBufferDesignTest, TrisHydrochlorideAtPh74AgreesWithAHandCalculation) {
    const std::shared_ptr<ProgramModel> program = makeStarterProgramModel();
    LibraryImport import(*program, ReferenceLibrary::builtIn());
    ASSERT_TRUE(import.AddBufferGroup("Tris"));
    const BLAcid* tris = program->acids.FindByName("Tris");
    ASSERT_NE(tris, nullptr);
    const Buffer* variant = program->buffers.DefaultVariant("Tris");
    ASSERT_NE(variant, nullptr);

    CSolvaraDoc document(*program);
    document.setPH(7.4);
    document.setTemperature(25.0);
    document.setConcentrationUnit(ConcentrationUnit::molar);
    document.setConcentrationShown(0.05);
    document.setVolumeUnit(VolumeUnit::litres);
    document.setVolumeShown(1.0);
    document.PickBuffer(*variant);

    const double total = 0.05;
    double ratio = 1.0;
    for (int pass = 0; pass < 50; ++pass) {
        const double strength = total / (1.0 + ratio);
        const ActivityCoefficients gamma(strength, 25.0, program->constants().daviesC, true);
        ratio = std::pow(10.0, 7.4 - tris->pKa[0] + gamma.logGamma(1));
    }
    const double trisGrams = total * ratio / (1.0 + ratio) * variant->FirstReagent()->molarMass;
    const double hydrochlorideGrams = total / (1.0 + ratio) * variant->SecondReagent()->molarMass;

    EXPECT_NEAR(document.results().firstReagentAmount, trisGrams, 0.005 * trisGrams);
    EXPECT_NEAR(document.results().secondReagentAmount, hydrochlorideGrams,
                0.005 * hydrochlorideGrams);
}

}  // namespace
}  // namespace solvara
