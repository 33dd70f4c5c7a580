#pragma once

#include "gui/model/typed_document_model.h"

namespace solvara {

class ReportWindow;

// The titration curve of a pH calculation's solution: the titrant, its concentration and the
// volume range above a plot of pH and dpH/dV against the titrant added, with the equivalence
// points marked and listed; printable pages that follow the document and the fields.
ReportWindow* makeTitrationWindow(PhCalculatorDocumentModel& document);

}  // namespace solvara
