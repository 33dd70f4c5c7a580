#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/report/report_items.h"

namespace solvara {

// The texts of a report as lines of plain text for a terminal: one line for every distinct y,
// from the top down, each text placed in the column of its x at `unitsPerColumn` report units a
// character (a right-aligned text ends there, a centred one is centred there). A text that would
// overlap the one before it on its line follows it after one blank. Formulas are written in
// their notation in place of the tag. Drawings (lines, discs, clipping) are left out. Lines end
// in "\n"; bytes stay Windows-1252.
std::string reportAsText(const Report& report, int unitsPerColumn = 20);

// How a formula of the notation reads as plain text ("HPO_4^{2-}" as "HPO42-").
using FormulaReading = std::function<std::string(std::string_view formula)>;

// The texts of a report as a screen reader reads them: one line for every distinct y from the
// top down, the texts of a line from left to right separated by one blank, formulas as
// `readFormula` gives them. Drawings are left out; lines end in "\n".
std::string reportAsReadingText(const Report& report, const FormulaReading& readFormula);

}  // namespace solvara
