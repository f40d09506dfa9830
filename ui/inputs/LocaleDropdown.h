#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Fills a dropdown with the interface's languages, and switches to the one chosen.
class LocaleDropdown : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dropdown MEMBER dropdown)
public:
    struct Locales {
        QStringList options;
        int selected = 0;
    };

    static Locales GetLocales();
    static void LocaleSelected(int index);

    Dropdown dropdown;

signals:
    /// After each filling.
    void InitComplete(QQuickItem* dropdown);

protected:
    void OnCreate() override { dropdown.OnValueChanged({this, LocaleSelected}); }
    void OnActivated() override { StartRoutine(Fill()); }
    void OnStart() override { StartRoutine(Fill()); }

private:
    Routine Fill();
};
