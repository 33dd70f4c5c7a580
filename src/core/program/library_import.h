#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/program/program_model.h"
#include "core/program/reference_library.h"

namespace solvara {

// How many entries an addition copied into the program database, and, one
// line each, the entries it could not copy and why.
struct LibraryAddResult {
    int acids = 0;
    int reagents = 0;
    int buffers = 0;  // buffer variants
    int moieties = 0;
    std::vector<std::string> problems;

    int entries() const noexcept { return acids + reagents + buffers; }
};

// Copies reference library entries into a program database together with
// what they need: an acid with the moieties of its forms, a reagent with its
// acid, a buffer group's variants with their reagents and main components.
// Nothing already there is overwritten: an acid whose forms the database
// already has is that acid, a reagent or variant whose name is taken is the
// database's own, and an entry that would clash with the database (a name
// taken by something else, a form another acid has) is reported and left
// out, since reagent formulas find their acids by form.
class LibraryImport {
  public:
    LibraryImport(ProgramModel& program, const ReferenceLibrary& library)
        : program_(program), library_(library) {}

    // False when the entry was not copied (absent from the library, or
    // already in the database, or in conflict with it); result() says why.
    bool AddAcid(std::string_view name);
    bool AddReagent(std::string_view name);
    bool AddBufferGroup(std::string_view name);
    // Every library entry the database lacks.
    void AddAll();

    const LibraryAddResult& result() const noexcept { return result_; }

  private:
    const BLAcid* ensureAcid(const LibraryAcid& entry);
    const Reagent* ensureReagent(std::string_view name);
    int addVariants(const LibraryBufferGroup& group);
    void report(std::string problem);

    ProgramModel& program_;
    const ReferenceLibrary& library_;
    LibraryAddResult result_;
};

// The acid of `acids` that is a copy of the entry (the same forms); none when there is none.
const BLAcid* findCopyOfLibraryAcid(const BLAcidDatabase& acids, const LibraryAcid& entry);
// Why a copy of the entry may not join `acids` (its name or one of its forms is taken by
// another acid); empty when it may.
std::string libraryAcidConflict(const BLAcidDatabase& acids, const LibraryAcid& entry);
// Adds to `table` the library moieties the entry's formula and forms use and the table lacks;
// returns how many.
int addLibraryAcidMoieties(ElementTable& table, const ReferenceLibrary& library,
                           const LibraryAcid& entry);

// "Added 12 entries from the reference library (3 acids, 5 reagents, 4 buffers)."
std::string describeLibraryAddition(const LibraryAddResult& result);

}  // namespace solvara
