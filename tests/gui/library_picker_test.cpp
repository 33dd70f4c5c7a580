#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "dialog_lookup.h"
#include "editor_fixture.h"
#include "gui/dialogs/acid_database_dialog.h"
#include "gui/dialogs/buffer_database_dialog.h"
#include "gui/dialogs/library_picker_dialog.h"
#include "gui/dialogs/reagent_database_dialog.h"
#include "modal_answers.h"

namespace solvara {
namespace {

using testing::buttonNamed;
using testing::ModalAnswers;

class LibraryPickerTest : public testing::EditorTest {
  protected:
    // In the picker that opens next: selects `entry`, keeps what it shows, presses Add (as many
    // times as asked), keeps the answer and closes.
    void pickInLibrary(ModalAnswers& answers, const char* entry, int presses = 1) {
        answers.then([this, entry, presses](QWidget& picker) {
            ASSERT_NE(qobject_cast<LibraryPickerDialog*>(&picker), nullptr);
            ASSERT_TRUE(selectRow(picker, QString::fromLatin1(entry))) << entry;
            shown = picker.findChild<QPlainTextEdit*>()->toPlainText();
            testing::saveSnapshot(picker, QStringLiteral("library-picker.png"));
            for (int press = 0; press < presses; ++press) {
                QTest::mouseClick(buttonNamed<QPushButton>(picker, QStringLiteral("Add")),
                                  Qt::LeftButton);
                answer =
                    testing::namedForScreenReaders<QLabel>(picker, QStringLiteral("library status"))
                        ->text();
            }
            picker.close();
        });
    }

    QString shown;
    QString answer;
};

TEST_F(LibraryPickerTest, TheReagentEditorAddsALibraryReagentWithItsAcid) {
    CReagentDatabaseDlg dialog(session, chooser, CReagentDatabaseDlg::Mode::database, nullptr);
    dialog.show();
    {
        ModalAnswers answers;
        pickInLibrary(answers, "Tris hydrochloride", 2);
        QTest::mouseClick(buttonNamed<QPushButton>(dialog, QStringLiteral("Add from library...")),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("HTris^+,Cl^-"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("[goldberg2002] R. N. Goldberg")))
        << shown.toStdString();
    // The second press finds the name taken.
    EXPECT_TRUE(answer.contains(QStringLiteral("name is taken"))) << answer.toStdString();
    const Reagent* added = program().reagents.FindByName("Tris hydrochloride");
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->analysed);
    ASSERT_NE(program().acids.FindByName("Tris"), nullptr);
    EXPECT_TRUE(dialog.changedDatabase());
    EXPECT_TRUE(selectRow(dialog, QStringLiteral("Tris hydrochloride")));
    testing::saveSnapshot(dialog, QStringLiteral("reagent-editor-with-library.png"));
}

TEST_F(LibraryPickerTest, TheAcidEditorAddsToTheListItHandsBackOnClosing) {
    AcidDatabaseDialog dialog(session);
    dialog.show();
    {
        ModalAnswers answers;
        pickInLibrary(answers, "MOPS");
        QTest::mouseClick(buttonNamed<QPushButton>(dialog, QStringLiteral("Add from library...")),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Added MOPS"))) << answer.toStdString();
    EXPECT_EQ(program().acids.FindByName("MOPS"), nullptr);  // not before the dialog closes
    dialog.reject();
    const BLAcid* mops = program().acids.FindByName("MOPS");
    ASSERT_NE(mops, nullptr);
    EXPECT_DOUBLE_EQ(mops->pKa[0], 7.184);
    EXPECT_GE(program().elements.find("MOPS"), ElementTable::kFirstMoiety);
}

TEST_F(LibraryPickerTest, TheBufferEditorAddsAGroupWithWhatItNeeds) {
    CBufferDatabaseDlg dialog(session, chooser, CBufferDatabaseDlg::Mode::browsing, nullptr);
    dialog.show();
    {
        ModalAnswers answers;
        pickInLibrary(answers, "borate buffer");
        QTest::mouseClick(buttonNamed<QPushButton>(dialog, QStringLiteral("Add from library...")),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Added"))) << answer.toStdString();
    const Buffer* borate = program().buffers.DefaultVariant("borate buffer");
    ASSERT_NE(borate, nullptr);
    EXPECT_EQ(borate->SecondReagent()->name, "sodium tetraborate");
    EXPECT_TRUE(dialog.changedDatabase());
}

}  // namespace
}  // namespace solvara
