#pragma once

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace solvara {

// The list of open windows under the Window menu's commands: "&1 title", "&2 title", ... in
// the order they were opened, the active one checked. Choosing one brings it to the front and
// back into view. The menu keeps its first `fixedEntries` actions and rebuilds the rest.
void fillWindowList(QMenu& menu, QMdiArea& area, int fixedEntries);

// Moves the window, as little as it takes, so that it lies inside the area's visible part
// (its top-left corner first when it is larger than the area), shown normally when minimised.
void bringIntoView(QMdiArea& area, QMdiSubWindow& window);

// Tiles the windows in a grid over the area. A window that may be resized fills its cell; a
// form, whose size is fixed, takes its cell's corner, moved back so that it stays inside the
// area, rather than being pushed out of it.
void tileInside(QMdiArea& area);

}  // namespace solvara
