#include "gui/widgets/filter_notice.h"

#include <QAbstractScrollArea>
#include <QEvent>

#include "core/text/list_filter.h"
#include "gui/widgets/qt_text.h"

namespace solvara {

namespace {

constexpr int kMargin = 6;

}  // namespace

FilterNotice::FilterNotice(QAbstractScrollArea& list) : QLabel(list.viewport()), list_(list) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForegroundRole(QPalette::PlaceholderText);
    list_.viewport()->installEventFilter(this);
    hide();
}

void FilterNotice::update(const ListFilter& filter, int listed) {
    const bool empty = listed == 0 && !filter.showsEverything();
    const QString text = empty ? fromWindows1252(filter.nothingListedText()) : QString();
    setText(text);
    setAccessibleName(text);
    list_.setAccessibleDescription(text);
    fitToList();
    setVisible(empty);
}

bool FilterNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_.viewport() && event->type() == QEvent::Resize) fitToList();
    return QLabel::eventFilter(watched, event);
}

void FilterNotice::fitToList() {
    setGeometry(list_.viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

}  // namespace solvara
