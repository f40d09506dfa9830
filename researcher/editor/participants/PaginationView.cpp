/*
 * Turns typing and the two buttons into `OnPage` calls for pages that exist. `GoTo` writes the
 * field silently, so a button press raises `OnPage` once, not twice.
 */
#include "researcher/editor/participants/PaginationView.h"

#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

void PaginationView::OnCreate() {
    QVBehaviour::OnCreate();
    CurrentPage = Child("PageInput");
    CurrentPage.OnValueChanged({this, [this](const QString&) {
                                    if (Exists(Page()))
                                        OnPage(Page());
                                }});
    Button(Child("Prev")).OnClick({this, [this] { GoTo(Page() - 1); }});
    // The cap keeps a huge typed number from overflowing. With 5 pages, 99 leads to 6, which
    // `GoTo` ignores.
    Button(Child("Next")).OnClick({this, [this] { GoTo(std::min(Page(), pageCount) + 1); }});
}

int PaginationView::Page() const {
    // The floor does the same for "Prev": -7 counts as -1.
    return std::max(-1, WholeNumber(CurrentPage.Text()).value_or(-1));
}

void PaginationView::SetPageCount(int count) {
    pageCount = count;
    Label(Child("PageCount")).SetText(ToText(count));
}

void PaginationView::GoTo(int page) {
    if (!Exists(page))
        return;
    CurrentPage.SetTextSilently(ToText(page));
    OnPage(page);
}

} // namespace ResearcherUI
