#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace solvara {

// How a file is saved through a dialog: asking for the name (empty when the user cancels),
// saving there (why it failed, or nothing) and telling the user why a save failed.
struct SaveSteps {
    std::function<QString(const QString& proposed)> askName;
    std::function<std::optional<QString>(const QString& fileName)> save;
    std::function<void(const QString& failure)> tell;
};

// Asks for a name, offering `proposed`, and saves there until a save succeeds or the user
// cancels. A failed save is told and the dialog comes again offering the name that failed, so
// the user can mend it instead of typing it anew. The name saved to; empty when cancelled.
QString saveUntilDone(const QString& proposed, const SaveSteps& steps);

// The save dialog: `title`, the name filters, `suffix` added to a name typed without one, and
// `proposed` filled in. The chosen name; empty when the user cancels.
QString askSaveFileName(QWidget* parent, const QString& title, const QStringList& filters,
                        const QString& suffix, const QString& proposed);

}  // namespace solvara
