#pragma once

#include "platform/controls/Handle.h"

#include <QColor>
#include <QUrl>

// Setting a control's value from code raises its change event, as typing does, unless the value is the same.

/// A `LocalizedText`, or any item with its `key`, `args` and `plain`.
struct Label : Handle {
    using Handle::Handle;

    /// What is shown.
    QString Text() const { return Get("text").toString(); }
    /// Shows `text` as it stands.
    void SetText(const QString& text) const;
    QString Key() const { return Get("key").toString(); }
    void SetKey(const QString& key) const { Set("key", key); }
    void SetArguments(const QStringList& arguments) const { Set("args", arguments); }
    QColor Color() const { return Get("color").value<QColor>(); }
    void SetColor(const QColor& color) const { Set("color", color); }
};

struct Picture : Handle {
    using Handle::Handle;

    QUrl Sprite() const { return Get("source").toUrl(); }
    void SetSprite(const QUrl& source) const { Set("source", source); }
    /// The share that is drawn, 0 to 1.
    double Fill() const { return Get("fill").toDouble(); }
    void SetFill(double share) const { Set("fill", share); }
    QColor Color() const { return Get("color").value<QColor>(); }
    void SetColor(const QColor& color) const { Set("color", color); }
};

struct Button : Handle {
    using Handle::Handle;

    QMetaObject::Connection OnClick(Callback<> listener) const { return On("clicked", std::move(listener)); }
    QMetaObject::Connection OnPress(Callback<> listener) const { return On("pressed", std::move(listener)); }
    /// Also when the pointer slides off or a scroll takes it over.
    void OnRelease(const Callback<>& listener) const;
};

struct Toggle : Handle {
    using Handle::Handle;

    bool IsOn() const { return Get("checked").toBool(); }
    void SetOn(bool on) const { Set("checked", on); }
    void SetOnSilently(bool on) const { SetSilently("checked", on); }
    auto OnValueChanged(Callback<bool> listener) const { return OnChange("checked", std::move(listener)); }
};

struct Slider : Handle {
    using Handle::Handle;

    double Value() const { return Get("value").toDouble(); }
    void SetValue(double value) const { Set("value", value); }
    void SetValueSilently(double value) const { SetSilently("value", value); }
    auto OnValueChanged(Callback<double> listener) const { return OnChange("value", std::move(listener)); }
};

struct Dropdown : Handle {
    using Handle::Handle;

    QStringList Options() const { return Get("model").toStringList(); }
    /// Replaces the options and selects one of them, raising no change event.
    void SetOptions(const QStringList& options, int selected = 0) const;
    /// The selected index; 0 when there are no options.
    int Value() const { return std::max(0, Get("currentIndex").toInt()); }
    void SetValue(int index) const { Set("currentIndex", index); }
    void SetValueSilently(int index) const { SetSilently("currentIndex", index); }
    auto OnValueChanged(Callback<int> listener) const {
        return OnChange("currentIndex", std::move(listener));
    }
};

/// A single-line or multi-line text input.
struct TextInput : Handle {
    using Handle::Handle;

    QString Text() const { return Get("text").toString(); }
    void SetText(const QString& text) const { Set("text", text); }
    void SetTextSilently(const QString& text) const { SetSilently("text", text); }
    auto OnValueChanged(Callback<QString> listener) const { return OnChange("text", std::move(listener)); }
    /// Enter was pressed.
    auto OnSubmit(Callback<> listener) const { return On("accepted", std::move(listener)); }
    /// Enter was pressed or the focus left.
    auto OnEndEdit(Callback<> listener) const { return On("editingFinished", std::move(listener)); }

    /// `check` gives the character to take in place of a typed one, or none to reject it. Single-line only.
    void AddCharacterCheck(std::function<std::optional<QChar>(QChar)> check) const;
};

/// A Flickable.
struct ScrollView : Handle {
    using Handle::Handle;

    QQuickItem* Viewport() const { return Control(); }
    QQuickItem* Content() const { return Control()->property("contentItem").value<QQuickItem*>(); }
    /// The point of the content at the viewport's top left.
    QPointF Position() const { return {Get("contentX").toDouble(), Get("contentY").toDouble()}; }
    /// Scrolls as near to `position` as leaves no gap at an edge.
    void ScrollTo(QPointF position) const;
};

/// Lays out `root` and all below it now, not just before the next frame.
void UpdateLayout(QQuickItem* root);
