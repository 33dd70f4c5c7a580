#include "gui/app/window_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace solvara {

namespace {

// The windows that take part in an arrangement: shown and not minimised.
QList<QMdiSubWindow*> arrangedWindows(const QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isHidden() && !window->isMinimized()) windows.append(window);
    }
    return windows;
}

int clampedInto(int position, int size, int room) {
    return std::clamp(position, 0, std::max(0, room - size));
}

bool resizable(const QMdiSubWindow& window) { return window.minimumSize() != window.maximumSize(); }

}  // namespace

void fillWindowList(QMenu& menu, QMdiArea& area, int fixedEntries) {
    const QList<QAction*> entries = menu.actions();
    for (qsizetype index = fixedEntries; index < entries.size(); ++index) {
        menu.removeAction(entries[index]);
        entries[index]->deleteLater();
    }
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    menu.addSeparator();
    auto* group = new QActionGroup(&menu);
    for (qsizetype index = 0; index < windows.size(); ++index) {
        QMdiSubWindow* window = windows[index];
        // Only the first nine get a digit key, as desktop programs do.
        const QString number =
            index < 9 ? QStringLiteral("&%1").arg(index + 1) : QString::number(index + 1);
        QString title = window->windowTitle();
        title.replace(QStringLiteral("[*]"),
                      window->isWindowModified() ? QStringLiteral("*") : QString());
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu.addAction(number + QLatin1Char(' ') + title);
        entry->setCheckable(true);
        entry->setChecked(window == area.activeSubWindow());
        entry->setActionGroup(group);
        QObject::connect(entry, &QAction::triggered, &area, [&area, window] {
            bringIntoView(area, *window);
            area.setActiveSubWindow(window);
        });
    }
}

void bringIntoView(QMdiArea& area, QMdiSubWindow& window) {
    if (window.isMinimized()) window.showNormal();
    const QSize room = area.viewport()->size();
    const QRect frame = window.geometry();
    window.move(clampedInto(frame.x(), frame.width(), room.width()),
                clampedInto(frame.y(), frame.height(), room.height()));
}

void tileInside(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = arrangedWindows(area);
    if (windows.isEmpty()) return;
    const auto count = static_cast<int>(windows.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const QSize room = area.viewport()->size();
    const int cellWidth = room.width() / columns;
    const int cellHeight = room.height() / rows;
    for (int index = 0; index < count; ++index) {
        QMdiSubWindow& window = *windows[index];
        const QRect cell((index % columns) * cellWidth, (index / columns) * cellHeight, cellWidth,
                         cellHeight);
        if (window.isMaximized()) window.showNormal();
        // A window's minimum size may exceed its cell: it still stays inside the area.
        if (resizable(window)) window.setGeometry(cell);
        window.move(clampedInto(cell.x(), window.width(), room.width()),
                    clampedInto(cell.y(), window.height(), room.height()));
    }
}

}  // namespace solvara
