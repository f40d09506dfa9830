#pragma once

#include "ui/dialogs/Dialog.h"

/// Strips the `Dialog` declared before it on the same object of its text and error line, and puts it away.
class ProgressChartDialog : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override {
        auto* dialog = GetComponent<Dialog>(Item());
        dialog->DisableText();
        dialog->DisableError();
    }
    /// Not before the dialog has started, or a screen that awaits it would wait for ever.
    void OnStart() override { SetActive(Item(), false); }
};
