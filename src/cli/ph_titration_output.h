#pragma once

#include <ostream>
#include <string>

#include "core/phcalc/ph_calculator_doc.h"
#include "core/phcalc/titration.h"

namespace solvara {

// Titrates the document's solution and prints the curve: CSV (volume in mL, pH, dpH/dV;
// CR LF line ends), or with `json` the points, the equivalence and the half-equivalence points.
// A non-empty `pdf` also gets the plot. The status says whether the titration could be done
// (exitCalculationFailed with the reason on `err`) or the PDF written (exitUsageOrFile).
int printPhTitration(const CpHCalculatorDoc& document, const TitrationRequest& request, bool json,
                     const std::string& pdf, std::ostream& out, std::ostream& err);

}  // namespace solvara
