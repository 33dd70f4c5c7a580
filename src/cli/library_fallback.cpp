#include "cli/library_fallback.h"

#include <string>

#include "core/program/library_import.h"
#include "core/text/windows1252.h"

namespace solvara {
namespace {

void tellProblems(const LibraryAddResult& result, std::ostream& err) {
    for (const std::string& problem : result.problems) {
        err << "reference library: " << windows1252ToUtf8(problem) << '\n';
    }
}

}  // namespace

const Reagent* findReagentOrFromLibrary(ProgramModel& program, std::string_view name,
                                        std::ostream& err) {
    if (const Reagent* known = program.reagents.FindByName(name)) return known;
    const ReferenceLibrary& library = ReferenceLibrary::builtIn();
    if (library.FindReagent(name) == nullptr) return nullptr;
    LibraryImport import(program, library);
    if (!import.AddReagent(name)) tellProblems(import.result(), err);
    return program.reagents.FindByName(name);
}

bool ensureBufferGroup(ProgramModel& program, std::string_view group, std::ostream& err) {
    if (program.buffers.FindGroup(group) != nullptr) return true;
    const ReferenceLibrary& library = ReferenceLibrary::builtIn();
    if (library.FindBufferGroup(group) == nullptr) return false;
    LibraryImport import(program, library);
    import.AddBufferGroup(group);
    tellProblems(import.result(), err);
    return program.buffers.FindGroup(group) != nullptr;
}

}  // namespace solvara
