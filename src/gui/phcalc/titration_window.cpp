#include "gui/phcalc/titration_window.h"

#include "core/phcalc/titration_plot.h"
#include "core/program/program_model.h"
#include "gui/phcalc/titration_controls.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/report_window.h"

namespace solvara {

namespace {

Report titrationOf(const CpHCalculatorDoc& document, TitrationControls& controls) {
    controls.setSampleVolumeNeeded(document.volumeMode() == VolumeMode::ignoreVolumes);
    try {
        const Titration titration = titrate(document, controls.request());
        controls.showResult(titration);
        return titrationReport(titration);
    } catch (const TitrationError& error) {
        controls.showFailure(fromWindows1252(error.what()));
        return titrationFailureReport(error.what());
    }
}

}  // namespace

ReportWindow* makeTitrationWindow(PhCalculatorDocumentModel& document) {
    auto* controls = new TitrationControls(document.core().program().reagents);
    auto* window = new ReportWindow(
        [&document, controls] { return titrationOf(document.core(), *controls); },
        [&document] { return document.title() + QStringLiteral(" titration.pdf"); });
    window->addControlsAbove(controls);
    QObject::connect(&document, &DocumentModel::contentChanged, window, &ReportWindow::redraw);
    QObject::connect(controls, &TitrationControls::changed, window, &ReportWindow::redraw);
    return window;
}

}  // namespace solvara
