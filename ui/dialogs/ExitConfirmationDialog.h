/*
 * Asks before the app is left: OK animates out and quits, Cancel only animates out.
 */
#pragma once

#include "platform/device/Device.h"
#include "ui/dialogs/Dialog.h"

class ExitConfirmationDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void DidTapOk() {
        AnimateExit();
        Device::Get().Quit();
    }
    Q_INVOKABLE void DidTapCancel() { AnimateExit(); }
};
