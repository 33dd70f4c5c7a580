#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <memory>

#include "core/buffer/buffer_database.h"
#include "core/program/program_model.h"
#include "gui/app/message_box_questions.h"
#include "gui/buffer/solvara_view.h"
#include "gui/model/document_report.h"
#include "gui/model/program_session.h"
#include "gui/widgets/report_view.h"
#include "gui/widgets/report_window.h"
#include "gui_keystrokes.h"

namespace solvara {
namespace {

QLineEdit& fieldNamed(QWidget& form, const QString& name) {
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == name) return *field;
    }
    throw std::runtime_error("no field " + name.toStdString());
}

// One keystroke in the field named `fieldName` of a phosphate design at pH 7.4 with its design
// form and its recipe window open, from the key event until both windows have repainted: the
// field's text alternates between `text`, the value the design starts from, and `text` followed
// by a 5.
void keystrokeUntilBothRepainted(benchmark::State& state, const QString& fieldName,
                                 const QString& text, double workingTemperature = 25.0) {
    MessageBoxQuestions questions;
    ProgramSession session(questions);
    BufferDocumentModel document(std::make_unique<CSolvaraDoc>(session.program()));
    document.edit([&](CSolvaraDoc& design) {
        design.setPH(7.4);
        design.setTemperature(workingTemperature);
        return design.PickBuffer(*session.program().buffers.FindVariant(
            "phosphate buffer 7.2", "sodium dihydrogenphosphate/disodium hydrogenphosphate"));
    });
    CSolvaraView form(document, session);
    std::unique_ptr<ReportWindow> recipe(makeDocumentReportWindow(document));
    form.show();
    recipe->resize(800, 1000);
    recipe->show();
    QApplication::processEvents();
    PaintCounter formPaints;
    PaintCounter recipePaints;
    // The amount shows the recalculated result on the form.
    fieldNamed(form, QStringLiteral("1st reagent amount")).installEventFilter(&formPaints);
    // The page is painted by the scroll area's widget.
    recipe->findChild<CReportView*>()->widget()->installEventFilter(&recipePaints);

    QLineEdit& field = fieldNamed(form, fieldName);
    field.setText(text);
    field.setCursorPosition(static_cast<int>(text.size()));
    bool typed = false;
    for (auto _ : state) {
        if (typed) {
            pressKey(field, Qt::Key_Backspace, QString());
        } else {
            pressKey(field, Qt::Key_5, QStringLiteral("5"));
        }
        typed = !typed;
        const int formBefore = formPaints.paints;
        const int recipeBefore = recipePaints.paints;
        QApplication::processEvents();
        if (formPaints.paints == formBefore || recipePaints.paints == recipeBefore) {
            state.SkipWithError("a window did not repaint");
            break;
        }
    }
}

// The pH alternates between 7.4 and 7.45.
void BM_KeystrokeRedrawsDesignAndRecipe(benchmark::State& state) {
    keystrokeUntilBothRepainted(state, QStringLiteral("pH"), QStringLiteral("7.4"));
}
BENCHMARK(BM_KeystrokeRedrawsDesignAndRecipe)->Unit(benchmark::kMillisecond);

// The concentration alternates between 0.1 and 0.15 M.
void BM_ConcentrationKeystrokeRedrawsDesignAndRecipe(benchmark::State& state) {
    keystrokeUntilBothRepainted(state, QStringLiteral("C"), QStringLiteral("0.1"));
}
BENCHMARK(BM_ConcentrationKeystrokeRedrawsDesignAndRecipe)->Unit(benchmark::kMillisecond);

// The volume alternates between 1 and 15 L.
void BM_VolumeKeystrokeRedrawsDesignAndRecipe(benchmark::State& state) {
    keystrokeUntilBothRepainted(state, QStringLiteral("V"), QStringLiteral("1"));
}
BENCHMARK(BM_VolumeKeystrokeRedrawsDesignAndRecipe)->Unit(benchmark::kMillisecond);

// The working temperature alternates between 2 and 25 degC.
void BM_TemperatureKeystrokeRedrawsDesignAndRecipe(benchmark::State& state) {
    keystrokeUntilBothRepainted(state, QStringLiteral("work temp (deg C)"), QStringLiteral("2"),
                                2.0);
}
BENCHMARK(BM_TemperatureKeystrokeRedrawsDesignAndRecipe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvara

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
