#pragma once

#include <ostream>
#include <string_view>

#include "core/program/program_model.h"

namespace solvara {

// Names a command line user types are looked up in the program database
// first and then in the reference library, whose entry is copied into the
// program in memory (with the acids, reagents and moieties it needs) for
// this run only. Both say on `err` why a library entry could not be copied.

// The reagent of that name; none when neither has it or it cannot be copied.
const Reagent* findReagentOrFromLibrary(ProgramModel& program, std::string_view name,
                                        std::ostream& err);
// Whether the program has the buffer group now.
bool ensureBufferGroup(ProgramModel& program, std::string_view group, std::ostream& err);

}  // namespace solvara
