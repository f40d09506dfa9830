#include "researcher/editor/parts/RowList.h"

#include <QQuickWindow>

namespace ResearcherUI {

/// How far beyond the window rows are built: enough for a flick, and for Tab to find the next row.
constexpr double LOOK_AHEAD = 240;

void RowList::Clear() {
    unbuilt.clear();
    for (QQuickItem* row : ChildrenOf(Item()))
        Destroy(row);
}

void RowList::OnLateFrame() {
    unbuilt.removeIf([](const auto& row) { return !IsAlive(row) || row->IsBuilt(); });
    if (unbuilt.isEmpty())
        return;
    Item()->ensurePolished(); // new rows have no place before this
    const double top = Item()->mapFromScene({0, -LOOK_AHEAD}).y();
    const double bottom = top + Item()->window()->height() + 2 * LOOK_AHEAD;
    for (LazyRow* row : std::as_const(unbuilt))
        if (const QQuickItem* box = row->Item(); box->y() < bottom && box->y() + box->height() > top)
            row->Build();
}

} // namespace ResearcherUI
