#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// A text input with a focus underline and a hint that gives way to an error. `InputField` is its look.
class QVInputField : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Unless linked, these are the children "Overline", "Hint" and "Error".
    Q_PROPERTY(QQuickItem* overline MEMBER overline)
    Q_PROPERTY(QQuickItem* hint MEMBER hint)
    Q_PROPERTY(QQuickItem* error MEMBER error)
    Q_PROPERTY(bool alwaysShowHint MEMBER alwaysShowHint NOTIFY alwaysShowHintChanged)
public:
    /// The text input itself, for its events and character checks.
    TextInput Input() const { return Item(); }
    QString Text() const { return Input().Text(); }
    void SetText(const QString& text) { Input().SetText(text); }
    bool IsInteractable() const { return Input().IsInteractable(); }
    void SetInteractable(bool value) { Input().SetInteractable(value); }

    /// Grows the underline and starts text entry.
    void ShowFocus();
    void HideFocus();
    /// Only the underline, without text entry: it marks a value that is set.
    void ShowFocusUnderline() { ScaleOverline(1); }

    void SetHintKey(const QString& key);
    bool isShowingError() const { return error && !qFuzzyIsNull(error->opacity()); }
    void ShowError(const QString& key, const QStringList& replacements = {});
    /// `completion` runs when the hint is back.
    void HideError(Callback<> completion = {});
    void HideErrorImmediate(Callback<> completion = {});

    static void HideErrors(const QList<QVInputField*>& fields);
    /// `onCompletion` runs once, when the last field is done; never for an empty list.
    static void HideErrors(Callback<> onCompletion, const QList<QVInputField*>& fields);

signals:
    void alwaysShowHintChanged();

protected:
    void OnCreate() override;

private:
    void ScaleOverline(double width);

    QQuickItem *overline = nullptr, *hint = nullptr, *error = nullptr;
    bool alwaysShowHint = false;
};
