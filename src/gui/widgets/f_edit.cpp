#include "gui/widgets/f_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "core/text/float_numbers_string.h"
#include "core/text/minus_signs.h"
#include "core/text/parse_number.h"
#include "gui/widgets/qt_text.h"

namespace solvara {

namespace {

// Plain ASCII for the core's reader: the minus signs the code page cannot hold become '-' here,
// the ones it can (en and em dash) are the reader's own business.
std::string numberBytes(const QString& text) {
    QString ascii = text;
    for (QChar& c : ascii) {
        if (isMinusSign(c.unicode())) c = QLatin1Char('-');
    }
    return toWindows1252(ascii);
}

// Leaving a field by these is the user's choice of the next place to work in; a window that
// closes or loses the activation is not.
bool leftByUser(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

std::optional<double> numberInText(const QString& text) {
    double value = 0;
    if (!parseNumber(numberBytes(text), value)) return std::nullopt;
    return value;
}

CFEdit::CFEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &CFEdit::updateRefusal);
}

void CFEdit::setLimit(const InputLimit& limit) {
    limit_ = limit;
    updateRefusal();
}

std::optional<double> CFEdit::takenNumber() const {
    const std::optional<double> typed = typedNumber();
    return typed && limit_.contains(*typed) ? typed : std::nullopt;
}

void CFEdit::setNote(const QString& note) {
    if (note == note_) return;
    note_ = note;
    showState();
}

void CFEdit::updateRefusal() {
    const std::optional<double> typed = typedNumber();
    QString refusal;
    if (!typed) {
        refusal = tr("Enter a number.");
    } else if (!limit_.contains(*typed)) {
        refusal = fromWindows1252(limit_.entryMessage());
    }
    if (refusal == refusal_) return;
    refusal_ = refusal;
    showState();
}

void CFEdit::showState() {
    const bool refused = !refusal_.isEmpty();
    setStyleSheet(refused ? QStringLiteral("QLineEdit { background-color: #ffdcdc; }") : QString());
    setToolTip(refusal_);
    QString description = refused ? tr("not taken: %1").arg(refusal_) : QString();
    if (!note_.isEmpty()) description += (refused ? QStringLiteral(" ") : QString()) + note_;
    setAccessibleDescription(description);
}

void CFEdit::reformat() {
    const QString typed = text();
    if (const std::optional<double> value = numberInText(typed)) {
        lastDigits_ = significantDigits(numberBytes(typed));
        CFloatNumbersString number(displayDigits_);
        const std::string shown = lastDigits_ > 0 ? number.formatSignificant(*value, lastDigits_)
                                                  : number.formatCompact(*value);
        setText(QString::fromStdString(shown));
    }
    // Long numbers show their beginning, not where the caret was left.
    deselect();
    setCursorPosition(0);
}

void CFEdit::tellRefusal() {
    // Asked for a moment ago: by now the text may be right, or the window gone.
    if (refusal_.isEmpty() || !isVisible() || !isEnabled()) return;
    QMessageBox::warning(window(), window()->windowTitle(), refusal_);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void CFEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus only for a moment: the typing is not finished.
    if (event->reason() == Qt::PopupFocusReason) return;
    reformat();
    // After the focus has moved, so that no message box opens in the middle of the move.
    if (!refusal_.isEmpty() && leftByUser(event->reason()))
        QTimer::singleShot(0, this, &CFEdit::tellRefusal);
}

void CFEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !refusal_.isEmpty()) {
        // Not passed on: a dialog's default button would act on a value the field did not take.
        event->accept();
        tellRefusal();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void labelField(QLabel& label, QWidget& field) {
    label.setBuddy(&field);
    QString name = label.text();
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    field.setAccessibleName(name);
}

}  // namespace solvara
