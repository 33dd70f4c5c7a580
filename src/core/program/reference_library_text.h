#pragma once

#include <string_view>

namespace solvara {

// The JSON text of data/reference_library.json, compiled into the program so
// that it needs no file at run time.
std::string_view referenceLibraryText();

}  // namespace solvara
