#include "gui/widgets/save_until_done.h"

#include <QFileDialog>

namespace solvara {

QString saveUntilDone(const QString& proposed, const SaveSteps& steps) {
    QString offered = proposed;
    for (;;) {
        const QString fileName = steps.askName(offered);
        if (fileName.isEmpty()) return {};
        const std::optional<QString> failure = steps.save(fileName);
        if (!failure) return fileName;
        steps.tell(*failure);
        offered = fileName;
    }
}

QString askSaveFileName(QWidget* parent, const QString& title, const QStringList& filters,
                        const QString& suffix, const QString& proposed) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace solvara
