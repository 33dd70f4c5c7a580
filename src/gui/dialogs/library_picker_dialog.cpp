#include "gui/dialogs/library_picker_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/library_description.h"
#include "core/program/library_import.h"
#include "core/program/reference_library.h"
#include "gui/dialogs/filtered_substance_list.h"
#include "gui/widgets/qt_text.h"

namespace solvara {
namespace {

std::vector<SubstanceEntry> entriesOf(LibraryPickerDialog::Part part,
                                      std::vector<std::string>& names) {
    const ReferenceLibrary& library = ReferenceLibrary::builtIn();
    std::vector<SubstanceEntry> entries;
    const auto add = [&](const std::string& name, const std::string& formula) {
        entries.push_back({static_cast<std::int32_t>(names.size()), name, formula});
        names.push_back(name);
    };
    switch (part) {
        case LibraryPickerDialog::Part::acids:
            for (const LibraryAcid& acid : library.acids()) add(acid.name, acid.formula);
            break;
        case LibraryPickerDialog::Part::reagents:
            for (const LibraryReagent& reagent : library.reagents())
                add(reagent.name, reagent.formula);
            break;
        case LibraryPickerDialog::Part::buffers:
            // A group has no formula of its own; its default variant's name stands in.
            for (const LibraryBufferGroup& group : library.bufferGroups()) {
                std::string shown;
                for (const LibraryVariant& variant : group.variants) {
                    if (variant.isDefault) shown = variant.name;
                }
                add(group.name, shown);
            }
            break;
    }
    return entries;
}

std::string describe(LibraryPickerDialog::Part part, const std::string& name) {
    const ReferenceLibrary& library = ReferenceLibrary::builtIn();
    switch (part) {
        case LibraryPickerDialog::Part::acids:
            return describeLibraryAcid(library, *library.FindAcid(name));
        case LibraryPickerDialog::Part::reagents:
            return describeLibraryReagent(library, *library.FindReagent(name));
        case LibraryPickerDialog::Part::buffers:
            return describeLibraryBufferGroup(library, *library.FindBufferGroup(name));
    }
    return {};
}

QString titleOf(LibraryPickerDialog::Part part) {
    switch (part) {
        case LibraryPickerDialog::Part::acids:
            return LibraryPickerDialog::tr("Acids of the reference library");
        case LibraryPickerDialog::Part::reagents:
            return LibraryPickerDialog::tr("Reagents of the reference library");
        case LibraryPickerDialog::Part::buffers:
            return LibraryPickerDialog::tr("Buffers of the reference library");
    }
    return {};
}

}  // namespace

QString libraryAdditionMessage(const LibraryAddResult& result) {
    std::string text = describeLibraryAddition(result);
    for (const std::string& problem : result.problems) {
        text += "\nNot added: ";
        text += problem;
    }
    return fromWindows1252(text);
}

LibraryPickerDialog::LibraryPickerDialog(Part part, AddEntry add, QWidget* parent)
    : QDialog(parent),
      part_(part),
      add_(std::move(add)),
      list_(new FilteredSubstanceList(this)),
      details_(new QPlainTextEdit(this)),
      status_(new QLabel(this)),
      addButton_(new QPushButton(tr("&Add"), this)) {
    setWindowTitle(titleOf(part));
    details_->setReadOnly(true);
    details_->setTabChangesFocus(true);
    details_->setAccessibleName(tr("library entry"));
    details_->setMinimumSize(420, 320);
    list_->view().setMinimumWidth(220);
    status_->setAccessibleName(tr("library status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    addButton_->setAccessibleName(tr("Add"));
    addButton_->setAutoDefault(false);
    addButton_->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(addButton_, QDialogButtonBox::ActionRole);
    auto* panes = new QHBoxLayout;
    panes->addWidget(list_);
    panes->addWidget(details_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    connect(list_, &FilteredSubstanceList::selectedChanged, this,
            &LibraryPickerDialog::showSelected);
    connect(list_, &FilteredSubstanceList::refilled, this,
            [this] { showSelected(list_->selectedId()); });
    connect(list_, &FilteredSubstanceList::activated, this, &LibraryPickerDialog::addSelected);
    connect(addButton_, &QPushButton::clicked, this, &LibraryPickerDialog::addSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    list_->setEntries(entriesOf(part, names_));
}

void LibraryPickerDialog::showSelected(std::int32_t index) {
    addButton_->setEnabled(index >= 0);
    details_->setPlainText(
        index >= 0 ? fromWindows1252(describe(part_, names_.at(static_cast<std::size_t>(index))))
                   : QString());
}

void LibraryPickerDialog::addSelected() {
    const std::int32_t index = list_->selectedId();
    if (index < 0) return;
    status_->setText(add_(names_.at(static_cast<std::size_t>(index))));
}

}  // namespace solvara
