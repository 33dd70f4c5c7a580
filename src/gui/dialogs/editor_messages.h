#pragma once

#include <string_view>

class QLabel;
class QWidget;

namespace solvara {

// The database editors' message boxes, titled like the editor, with the core's texts.
void tellUser(QWidget& editor, std::string_view text);
bool askYesNo(QWidget& editor, std::string_view text);
bool askOkCancel(QWidget& editor, std::string_view text);

// The status line of an editor: it names the first thing an editor's button still needs, and
// reads "For Help, press F1" when nothing is missing.
QLabel* makeEditorStatus(QWidget& editor);
// Shows `problem`, the core's text (empty for none), in the status line.
void showEditorStatus(QLabel& status, std::string_view problem);
// Shows `problem` (the core's text; empty for none) in the status line and as the disabled
// button's tooltip and accessible description, so a screen reader on the button hears why.
void showEditorProblem(QLabel& status, QWidget& button, std::string_view problem);

}  // namespace solvara
