#pragma once

#include <QLineEdit>
#include <optional>

#include "core/text/input_limits.h"

class QLabel;

namespace solvara {

// The display digits used where a number is shown without a digit count.
inline constexpr int defaultDisplayDigits = 4;

// The number in a typed or pasted text, read leniently as every number field reads it: a decimal
// comma, blanks, a dangling exponent, and the minus signs of printed texts (U+2212, the dashes,
// see isMinusSign) as minus. None when the text as a whole is no number.
std::optional<double> numberInText(const QString& text);

// A field for a floating-point number. It takes what people type (a decimal comma, blanks, a
// dangling exponent, a pasted minus sign) and, when it loses the focus, rewrites a readable
// number with as many significant digits as were typed: "0,10" becomes "0.10" (a context menu
// taking the focus does not count). Text that is no number stays as typed so nothing is lost.
//
// While its text is no number, or a number outside its limit, the field is marked as not taken
// (a tinted background, the reason as its tool tip and in its accessible description), and the
// form goes on with the last number it took. The user is told why when leaving the field or
// pressing Enter, never on the keystroke that made the text wrong, so typing is not interrupted.
class CFEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit CFEdit(QWidget* parent = nullptr);

    // Used to write a number typed with no significant digit ("0", "-").
    void setDisplayDigits(int digits) { displayDigits_ = digits; }
    int displayDigits() const { return displayDigits_; }
    // Significant digits found in the text at the last rewriting; 0 before any.
    int lastDigits() const { return lastDigits_; }

    // What the field takes; any number until set.
    void setLimit(const InputLimit& limit);
    // The typed number, none while the text is no number; whatever the limit.
    std::optional<double> typedNumber() const { return numberInText(text()); }
    // The typed number when the field takes it; none while it is marked as not taken.
    std::optional<double> takenNumber() const;
    // Why the text is not taken ("Enter a number."); empty while it is.
    const QString& refusal() const noexcept { return refusal_; }
    // A remark for screen readers kept beside the refusal, such as a warning the form draws in
    // colour; empty for none.
    void setNote(const QString& note);

    // Rewrites the text as on focus loss.
    void reformat();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateRefusal();
    void showState();
    // Tells the user why the text is not taken and hands the field back, its text selected.
    void tellRefusal();

    int displayDigits_ = defaultDisplayDigits;
    int lastDigits_ = 0;
    InputLimit limit_ = input_limits::anyNumber;
    QString refusal_;
    QString note_;
};

// Makes `label` name `field` for keyboard users (its mnemonic) and screen readers (the field's
// accessible name is the label's text without the "&" marks).
void labelField(QLabel& label, QWidget& field);

}  // namespace solvara
