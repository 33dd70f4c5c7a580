#include "gui/phcalc/titration_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/phcalc/ph_calculator_doc.h"
#include "core/program/program_model.h"
#include "dialog_lookup.h"
#include "gui/widgets/report_window.h"

namespace solvara {
namespace {

using testing::fieldLabelled;

// A pH calculation of 0.1 M acetic acid with its titration window open.
class TitrationWindowTest : public ::testing::Test {
  protected:
    TitrationWindowTest()
        : program(makeStarterProgramModel()),
          document(std::make_unique<CpHCalculatorDoc>(*program)) {
        setAceticAcid(0.1);
        window.reset(makeTitrationWindow(document));
    }

    void setAceticAcid(double concentration) {
        document.edit([&](CpHCalculatorDoc& calculation) {
            DocumentChange changes = calculation.setRowFormula(0, "HAcetate");
            return changes | calculation.setRowConcentration(0, concentration);
        });
    }

    // The line under the fields that names the equivalence points.
    QString resultText() const {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() == nullptr && !label->text().isEmpty() &&
                label->accessibleName() == label->text()) {
                return label->text();
            }
        }
        return {};
    }

    void type(const QString& label, const QString& text) {
        auto* field = fieldLabelled(*window, label);
        ASSERT_NE(field, nullptr) << label.toStdString();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    std::shared_ptr<ProgramModel> program;
    PhCalculatorDocumentModel document;
    std::unique_ptr<ReportWindow> window;
};

TEST_F(TitrationWindowTest, ShowsTheEquivalencePointOfTheTitrantChosen) {
    auto* titrant = fieldLabelled<QComboBox>(*window, QStringLiteral("Titrant:"));
    ASSERT_NE(titrant, nullptr);
    EXPECT_EQ(titrant->currentText(), QStringLiteral("sodium hydroxide"));
    // The stock of the database, 1 M: 25 mL of 0.1 M acid take 2.5 mL.
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Equivalence points: 2.50 mL (pH ")))
        << resultText().toStdString();
    type(QStringLiteral("Concentration (M):"), QStringLiteral("0.1"));
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Equivalence points: 25.00 mL (pH ")))
        << resultText().toStdString();
    EXPECT_FALSE(window->report().items.empty());
    window->resize(860, 640);
    testing::saveSnapshot(*window, QStringLiteral("titration-window.png"));
}

TEST_F(TitrationWindowTest, FollowsTheSolutionAndSaysWhyThereIsNoCurve) {
    type(QStringLiteral("Concentration (M):"), QStringLiteral("0.1"));
    setAceticAcid(0.2);  // equivalence at 50 mL, beyond the 30 mL of the curve
    EXPECT_EQ(resultText(), QStringLiteral("No equivalence point up to this volume."));
    type(QStringLiteral("Up to (mL):"), QStringLiteral("60"));
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Equivalence points: 50.00 mL")))
        << resultText().toStdString();

    document.edit([](CpHCalculatorDoc& calculation) {
        return calculation.setVolumeMode(VolumeMode::sumVolumes);
    });
    EXPECT_FALSE(fieldLabelled(*window, QStringLiteral("Sample (mL):"))->isEnabled());
    EXPECT_EQ(resultText(),
              QStringLiteral("The volumes of the solution's reagents add up to 0 mL."));
}

}  // namespace
}  // namespace solvara
