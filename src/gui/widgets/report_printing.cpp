#include "gui/widgets/report_printing.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "gui/widgets/report_pdf.h"
#include "gui/widgets/save_until_done.h"

namespace solvara {

namespace {

void paintOnPrinter(const Report& report, QPrinter& printer) {
    printer.setFullPage(true);
    paintReportPages(report, printer);
}

}  // namespace

void printReport(QPrinter& printer, const Report& report, const QString& documentName,
                 QWidget* parent) {
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) paintOnPrinter(report, printer);
}

void previewReport(QPrinter& printer, const Report& report, const QString& documentName,
                   QWidget* parent) {
    printer.setDocName(documentName);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { paintOnPrinter(report, *target); });
    preview.exec();
}

void exportReportAsPdf(const Report& report, const QString& documentName,
                       const QString& proposedFileName, QWidget* parent) {
    saveUntilDone(proposedFileName,
                  {.askName =
                       [parent](const QString& offered) {
                           return askSaveFileName(parent, QObject::tr("Export PDF"),
                                                  {QObject::tr("PDF files (*.pdf)")},
                                                  QStringLiteral("pdf"), offered);
                       },
                   .save = [&](const QString& path) -> std::optional<QString> {
                       if (exportReportToPdf(report, path, documentName)) return std::nullopt;
                       return QObject::tr("%1: cannot be saved.").arg(QFileInfo(path).fileName());
                   },
                   .tell =
                       [parent](const QString& failure) {
                           QMessageBox::warning(parent, QStringLiteral("Solvara"), failure);
                       }});
}

}  // namespace solvara
