#include "gui/phcalc/results_csv_export.h"

#include <QMessageBox>
#include <exception>

#include "core/phcalc/csv_export.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/save_until_done.h"

namespace solvara {

std::optional<QString> writeResultsCsv(const PhCalculatorDocumentModel& document,
                                       const QString& fileName) {
    try {
        writepHResultsCsv(document.core(), toPath(fileName));
        return std::nullopt;
    } catch (const std::exception& error) {
        return fromMixedText(error.what());  // it names the file
    }
}

void exportResultsAsCsv(const PhCalculatorDocumentModel& document, QWidget* parent) {
    if (!document.core().resultsValid()) return;
    saveUntilDone(
        fromMixedText(proposedCsvFileName(document.core().title())),
        {.askName =
             [parent](const QString& offered) {
                 return askSaveFileName(
                     parent, QObject::tr("Export results as CSV"),
                     {QObject::tr("CSV files (*.csv)"), QObject::tr("Text files (*.txt)"),
                      QObject::tr("All Files (*)")},
                     QStringLiteral("csv"), offered);
             },
         .save =
             [&document](const QString& fileName) { return writeResultsCsv(document, fileName); },
         .tell =
             [parent](const QString& failure) {
                 QMessageBox::warning(parent, QStringLiteral("Solvara"), failure);
             }});
}

}  // namespace solvara
