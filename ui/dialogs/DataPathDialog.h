#pragma once

#include "platform/device/Device.h"
#include "ui/dialogs/Dialog.h"

/// Shows the path of the app's private data folder.
class DataPathDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void DidTapOk() { AnimateExit(); }

protected:
    void OnCreate() override {
        Dialog::OnCreate();
        SetMessage(Device::Get().DataFolder());
    }
};
