#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "core/program/reference_library.h"
#include "core/text/float_numbers_string.h"

namespace solvara {

// "list library [acids|reagents|buffers]": the entries of the reference
// library with the sources of their numbers; an empty `part` lists all three.
nlohmann::json libraryJson(const ReferenceLibrary& library, const std::string& part);
void printLibrary(std::ostream& out, const ReferenceLibrary& library, const std::string& part,
                  CFloatNumbersString& numbers);

}  // namespace solvara
