#include "gui/dialogs/editor_messages.h"

#include <QLabel>
#include <QMessageBox>

#include "gui/widgets/qt_text.h"

namespace solvara {

void tellUser(QWidget& editor, std::string_view text) {
    QMessageBox::information(&editor, editor.windowTitle(), fromWindows1252(text));
}

bool askYesNo(QWidget& editor, std::string_view text) {
    return QMessageBox::question(&editor, editor.windowTitle(), fromWindows1252(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool askOkCancel(QWidget& editor, std::string_view text) {
    return QMessageBox::warning(&editor, editor.windowTitle(), fromWindows1252(text),
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

namespace {

QString noProblem() { return QStringLiteral("For Help, press F1"); }

}  // namespace

QLabel* makeEditorStatus(QWidget& editor) {
    auto* status = new QLabel(noProblem(), &editor);
    status->setFrameShape(QFrame::StyledPanel);
    status->setFrameShadow(QFrame::Sunken);
    status->setWordWrap(true);
    status->setAccessibleName(QStringLiteral("status"));
    status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return status;
}

void showEditorStatus(QLabel& status, std::string_view problem) {
    status.setText(problem.empty() ? noProblem() : fromWindows1252(problem));
}

void showEditorProblem(QLabel& status, QWidget& button, std::string_view problem) {
    showEditorStatus(status, problem);
    const QString text = fromWindows1252(problem);
    button.setToolTip(text);
    button.setAccessibleDescription(text);
}

}  // namespace solvara
