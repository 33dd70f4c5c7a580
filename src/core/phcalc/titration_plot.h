#pragma once

#include <string>

#include "core/phcalc/titration.h"
#include "core/report/report_items.h"

namespace solvara {

// The titration as a printable page: a title with the titrant and the sample, a plot of pH
// (left scale, 0 to 14) and of dpH/dV (right scale, up to its largest value) against the added
// volume, the equivalence points marked on it, and the equivalence and half-equivalence points
// listed below it.
Report titrationReport(const Titration& titration);

// A page saying why there is no curve (Windows-1252).
Report titrationFailureReport(const std::string& reason);

// One line per point: volume (mL), pH and dpH/dV, after a line naming the columns.
// Windows-1252, CR LF line ends, as the other exports write them.
std::string titrationCsv(const Titration& titration);

}  // namespace solvara
