// A titration curve is redrawn on every edit of the solution it titrates: 500 points of a
// two-acid solution should cost no more than 1000 solves of a single acid.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/phcalc/ph_solution.h"
#include "core/phcalc/titration.h"
#include "core/program/program_model.h"

namespace solvara {
namespace {

void addRow(ProgramModel& program, pHSolution& solution, const char* reagentName,
            double concentration, double volume) {
    ReagentpHCalculator row(*program.reagents.FindByName(reagentName), volume);
    row.concentration = concentration;
    row.analyze(true);
    solution.addReagent(row);
}

void ThousandSolvesOfAceticAcid(benchmark::State& state) {
    const std::shared_ptr<ProgramModel> program = makeStarterProgramModel();
    pHSolution solution(*program);
    addRow(*program, solution, "acetic acid", 0.1, 0.0);
    solution.distributeConcentrations(solution.volumeMode);
    const SolveConditions conditions = solution.conditionsOfModes(0.0);
    for (auto _ : state) {
        for (int solve = 0; solve < 1000; ++solve) {
            benchmark::DoNotOptimize(solution.calculatePH(conditions));
        }
    }
}
BENCHMARK(ThousandSolvesOfAceticAcid)->Unit(benchmark::kMillisecond);

// 1 mmol each of acetic and phosphoric acid in 20 mL, titrated with 0.2 M sodium hydroxide to
// 25 mL in steps of 0.05 mL: 501 points, with the equivalence point at 15 mL refined.
void FiveHundredPointTitrationOfTwoAcids(benchmark::State& state) {
    const std::shared_ptr<ProgramModel> program = makeStarterProgramModel();
    pHSolution solution(*program);
    solution.volumeMode = VolumeMode::sumVolumes;
    addRow(*program, solution, "acetic acid", 0.1, 10.0);
    addRow(*program, solution, "phosphoric acid", 0.1, 10.0);
    TitrationRequest request;
    request.titrant = *program->reagents.FindByName("sodium hydroxide");
    request.titrant.analyze(true);
    request.titrantConcentration = 0.2;
    request.lastVolume = 25.0;
    request.step = 0.05;
    for (auto _ : state) benchmark::DoNotOptimize(titrate(solution, request));
}
BENCHMARK(FiveHundredPointTitrationOfTwoAcids)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvara
