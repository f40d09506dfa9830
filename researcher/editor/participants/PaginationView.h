#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"

namespace ResearcherUI {

/// The page controls under a list. Pages count from 1.
class PaginationView : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    /// -1 when the field holds no whole number.
    int Page() const;
    int PageCount() const { return pageCount; }
    void SetPageCount(int count);
    /// Raises `OnPage` even when the page stays the same.
    void GoTo(int page);

    /// Only for pages that exist.
    Callback<int> OnPage;

protected:
    void OnCreate() override;

private:
    bool Exists(int page) const { return page >= 1 && page <= pageCount; }

    TextInput CurrentPage;
    int pageCount = 1;
};

} // namespace ResearcherUI
