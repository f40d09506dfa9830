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
    // A column that its layout has not sized yet places no row: none can be told to be in view.
    if (unbuilt.isEmpty() || Item()->width() <= 0)
        return;
    Item()->ensurePolished(); // new rows have no place before this
    const double top = Item()->mapFromScene({0, 0}).y();
    const double bottom = top + Item()->window()->height();
    const auto distance = [&](const LazyRow* row) {
        const QQuickItem* box = row->Item();
        return std::max(box->y() - bottom, top - box->y() - box->height());
    };
    // Those in view cannot wait. Of the others, one a step keeps the frames short.
    for (LazyRow* row : std::as_const(unbuilt))
        if (distance(row) < 0)
            row->Build();
    if (LazyRow* nearest = std::ranges::min(unbuilt, {}, distance); distance(nearest) < LOOK_AHEAD)
        nearest->Build();
}

} // namespace ResearcherUI
