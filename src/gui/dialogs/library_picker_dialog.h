#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace solvara {

class FilteredSubstanceList;
struct LibraryAddResult;

// What an addition from the library did, with every entry left out and why, for the user.
QString libraryAdditionMessage(const LibraryAddResult& result);

// "Add from library...": the entries of one part of the reference library in a list with the
// list filter, the data and sources of the selected one beside it, and "Add", which hands the
// entry's name to `add` and shows what it answers.
class LibraryPickerDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Part { acids, reagents, buffers };
    // Copies the named entry (Windows-1252) into the database; returns what to tell the user.
    using AddEntry = std::function<QString(const std::string& name)>;

    LibraryPickerDialog(Part part, AddEntry add, QWidget* parent = nullptr);

  private:
    void showSelected(std::int32_t index);
    void addSelected();

    Part part_;
    AddEntry add_;
    std::vector<std::string> names_;
    FilteredSubstanceList* list_;
    QPlainTextEdit* details_;
    QLabel* status_;
    QPushButton* addButton_;
};

}  // namespace solvara
