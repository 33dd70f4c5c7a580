#pragma once

#include <string>
#include <string_view>

namespace solvara {

// A file name (without extension) a save dialog can offer for a document title such as
// "sodium dihydrogenphosphate/disodium hydrogenphosphate": every character a file name cannot
// hold here or on the systems files travel to (/ \ : * ? " < > | and control characters)
// becomes "_", trailing blanks and full stops (which those systems drop) go, a name those
// systems keep for devices ("CON", "nul.x") gets a "_" after its stem, and a very long title is
// cut. An empty result becomes "untitled". Texts are Windows-1252, as titles are.
std::string fileNameFromTitle(std::string_view title);

}  // namespace solvara
