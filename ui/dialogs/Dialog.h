#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"

/// A modal panel with a title, a text and an optional error line. `DialogView` is its look.
class Dialog : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    // Link all of these or none: without a panel they are found under "DialogBg".
    Q_PROPERTY(QQuickItem* dialogPanel MEMBER dialogPanel)
    Q_PROPERTY(QQuickItem* dialogTitleText MEMBER dialogTitleText)
    Q_PROPERTY(QQuickItem* dialogText MEMBER dialogText)
    Q_PROPERTY(QQuickItem* error MEMBER error)
public:
    /// Activates the dialog and brings it in.
    Q_INVOKABLE virtual void Show();
    /// Takes it out, and deactivates it at the end.
    Q_INVOKABLE void Hide() { AnimateExit(); }
    void AnimateEntry();
    void AnimateExit();

    /// The title as it is shown.
    QString Title() const { return dialogTitleText ? dialogTitleText.Text() : QString(); }
    void SetTitle(const QString& key);
    /// Shows `text` as it stands.
    void SetRawTitleText(const QString& text);
    void SetMessage(const QString& key, const QStringList& replacements = {});

    void ShowError(const QString& key, const QStringList& replacements = {});
    void HideError(Callback<> completion = {});

    void DisableTitle() { Disable(dialogTitleText); }
    void DisableText() { Disable(dialogText); }
    void DisableError() { Disable(error); }

protected:
    void OnCreate() override;

private:
    static void Disable(QQuickItem* part);
    bool HasSetupComponentLinksInEditor() const { return dialogPanel; }
    void SetupComponents();

    Label dialogTitleText, dialogText, error;
    QQuickItem* dialogPanel = nullptr;
};
