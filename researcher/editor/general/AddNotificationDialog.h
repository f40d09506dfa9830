#pragma once

#include "researcher/editor/parts/InputDialog.h"

#include <QRegularExpression>

namespace ResearcherUI {

/// Asks for a reminder's time of day.
class AddNotificationDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "00:00" to "23:59", with two digits on each side.
    static bool IsValid(const QString& text) {
        static const QRegularExpression time(
            QRegularExpression::anchoredPattern("([01][0-9]|2[0-3]):[0-5][0-9]"));
        return time.match(text).hasMatch();
    }

    /// Set by the row that opens the dialog, which also hides it.
    Callback<const QString&> OnTapAdd;

private:
    void DidTapOk() override {
        if (const QString time = Normalize(); IsValid(time))
            OnTapAdd(time);
        else
            ShowError("InvalidTimeFormat");
    }
};

} // namespace ResearcherUI
