#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "gui/widgets/f_edit.h"
#include "gui/widgets/number_exchange.h"
#include "modal_answers.h"

namespace solvara {
namespace {

void loseFocus(QWidget& widget, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(&widget, &event);
}

TEST(NumberField, FocusLossRewritesWithTheTypedSignificantDigits) {
    struct Case {
        const char* typed;
        const char* shown;
        int digits;
    };
    const Case cases[] = {
        {"0,10", "0.10", 2},
        {"2.5e", "2.5", 2},
        {" 1234.5 ", "1.2345e+03", 5},
        {"0.00999", "9.99e-03", 3},
        {"-", "0", 0},
        {"0", "0", 0},
        {"12abc", "12abc", 0},
        {"1,5e-3", "1.5e-03", 2},
    };
    for (const Case& c : cases) {
        CFEdit field;
        field.setText(QString::fromLatin1(c.typed));
        loseFocus(field);
        EXPECT_EQ(field.text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(field.lastDigits(), c.digits) << c.typed;
        EXPECT_EQ(field.cursorPosition(), 0) << c.typed;
        EXPECT_FALSE(field.hasSelectedText()) << c.typed;
    }

    CFEdit field;
    field.setText(QStringLiteral("0,10"));
    loseFocus(field, Qt::PopupFocusReason);
    EXPECT_EQ(field.text(), QStringLiteral("0,10")) << "a context menu is no end of typing";
}

TEST(NumberField, ExchangeWritesCompactSignificantOrEmptyText) {
    CFEdit field;
    double value = 0.5;
    for (const auto& [digits, shown] :
         {std::pair{0, "0.5"}, std::pair{4, "0.5000"}, std::pair{-1, ""}}) {
        EXPECT_TRUE(exchangeNumber(Exchange::toField, field, value, digits, 4));
        EXPECT_EQ(field.text().toStdString(), shown) << digits;
    }
    field.setText(QStringLiteral("7,25"));
    EXPECT_TRUE(exchangeNumber(Exchange::fromField, field, value, -1, 4));
    EXPECT_EQ(value, 0.5) << "negative digits read but keep the value";
    EXPECT_TRUE(exchangeNumber(Exchange::fromField, field, value, 0, 4));
    EXPECT_EQ(value, 7.25);
}

TEST(NumberField, ExchangeRefusesTextThatIsNoNumber) {
    QWidget window;
    auto* field = new CFEdit(&window);
    field->setText(QStringLiteral("12abc"));
    QString complaint;
    QTimer::singleShot(0, [&complaint] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            complaint = box->text();
            box->accept();
        }
    });
    CEditableDouble number(3.0, 0);
    EXPECT_FALSE(number.read(*field));
    EXPECT_EQ(complaint, QStringLiteral("Enter a number."));
    EXPECT_EQ(number.value(), 3.0);
    EXPECT_EQ(field->text(), QStringLiteral("12abc")) << "the typed text is kept";
    EXPECT_EQ(field->selectedText(), QStringLiteral("12abc")) << "ready to be typed over";

    field->setText(QStringLiteral("4,5"));
    EXPECT_TRUE(number.read(*field));
    EXPECT_EQ(number.value(), 4.5);
    number.setDigits(3);
    number.show(*field);
    EXPECT_EQ(field->text(), QStringLiteral("4.50"));
}

// Papers and web pages print negative numbers with a minus sign or a dash, not the ASCII hyphen.
TEST(NumberField, ReadsEveryPrintedMinusSignAndRefusesWhatItCannotReadWhole) {
    struct Case {
        const char16_t* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"\u22120.012", -0.012},
        {u"\u20105", -5},
        {u"\u20111e\u22123", -1e-3},
        {u"\u2012 2", std::nullopt},
        {u"\u20133,5", -3.5},
        {u"\u20142", -2},
        {u"\u20157", -7},
        {u"\uFE636", -6},
        {u"\uFF0D4", -4},
        {u"5\u2212", std::nullopt},
        {u"\u22122x", std::nullopt},
        {u"\u2212\u22122", std::nullopt},
        {u"\u00AD2", std::nullopt},
        {u"2\u00B0", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(numberInText(text), c.value) << text.toStdString();
    }
    CFEdit field;
    field.setText(QString::fromUtf16(u"\u22120.0120"));
    field.reformat();
    EXPECT_EQ(field.text(), QStringLiteral("-0.0120"));
    EXPECT_EQ(field.lastDigits(), 3);
}

TEST(NumberField, ATextItDoesNotTakeIsMarkedWithTheReasonAndTheNoteStays) {
    CFEdit field;
    field.setLimit(input_limits::temperature);
    field.setNote(QStringLiteral("too high for reliable results"));
    const auto expectTaken = [&field](const char* text, std::optional<double> taken,
                                      const char* refusal) {
        field.setText(QString::fromUtf8(text));
        EXPECT_EQ(field.takenNumber(), taken) << text;
        EXPECT_EQ(field.refusal().toStdString(), refusal) << text;
        EXPECT_EQ(field.toolTip().toStdString(), refusal) << text;
        const QString description = field.accessibleDescription();
        EXPECT_EQ(description.startsWith(QStringLiteral("not taken: ")), *refusal != '\0') << text;
        EXPECT_TRUE(description.endsWith(QStringLiteral("too high for reliable results"))) << text;
    };
    expectTaken("15", 15.0, "");
    expectTaken("150", std::nullopt, "Enter a number between 0 and 100.");
    expectTaken("abc", std::nullopt, "Enter a number.");
    expectTaken("100", 100.0, "");
    EXPECT_EQ(field.typedNumber(), 100.0);
}

// The user is told on leaving the field or pressing Enter, never while typing: "-40" stays "-40".
TEST(NumberField, TheReasonComesWhenTheUserLeavesTheFieldNotWhileTyping) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new CFEdit;
    auto* next = new CFEdit;
    layout->addWidget(field);
    layout->addWidget(next);
    field->setLimit(input_limits::temperature);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    {
        testing::ModalAnswers answers;
        QTest::keyClicks(field, QStringLiteral("-40"));
        QTest::qWait(20);
        EXPECT_TRUE(answers.boxes.empty());
        EXPECT_EQ(field->text(), QStringLiteral("-40"));

        answers.pressInMessageBox(QMessageBox::Ok);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.boxes.size() == 1u; }));
        EXPECT_EQ(answers.boxes[0].text, QStringLiteral("Enter a number between 0 and 100."));
        EXPECT_EQ(window.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("-40")) << "ready to be typed over";
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        answers.pressInMessageBox(QMessageBox::Ok);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.boxes.size() == 2u; }));
    }
    // A text it takes goes without a word.
    testing::ModalAnswers none;
    QTest::keyClicks(field, QStringLiteral("40"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(window.focusWidget(), next);
    EXPECT_TRUE(none.boxes.empty());
}

TEST(NumberField, LabelNamesTheFieldForScreenReaders) {
    QLabel label(QStringLiteral("&Volume && mass:"));
    CFEdit field;
    labelField(label, field);
    EXPECT_EQ(label.buddy(), &field);
    EXPECT_EQ(field.accessibleName(), QStringLiteral("Volume & mass:"));
}

}  // namespace
}  // namespace solvara
