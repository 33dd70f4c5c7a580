#pragma once

#include <string>

#include "core/program/reference_library.h"

namespace solvara {

// What the reference library holds on one entry, as lines of text for a reader: the numbers
// with their units, the notes, and each source cited in full.
std::string describeLibraryAcid(const ReferenceLibrary& library, const LibraryAcid& acid);
std::string describeLibraryReagent(const ReferenceLibrary& library, const LibraryReagent& reagent);
std::string describeLibraryBufferGroup(const ReferenceLibrary& library,
                                       const LibraryBufferGroup& group);

}  // namespace solvara
