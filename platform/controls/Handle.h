#pragma once

#include "platform/scene/Callback.h"

#include <QPointer>
#include <QQuickItem>

/// Base of the small values through which C++ works a QML control: `Button(Child("Ok")).OnClick(...)`.
/// Any item with the properties and signals that a handle names will do; one that lacks them fails at once.
/// A piece made of several items names the one that takes input in `property Item control`.
class Handle {
public:
    Handle() = default;
    Handle(QQuickItem* item) : item(item) {}

    operator QQuickItem*() const { return item; }
    QQuickItem* operator->() const { return item; }

    bool IsInteractable() const { return Control()->isEnabled(); }
    void SetInteractable(bool value) const { Control()->setEnabled(value); }
    bool IsSelected() const { return Control()->hasActiveFocus(); }
    /// Gives it the keyboard focus.
    void Select() const { Control()->forceActiveFocus(); }
    void Deselect() const { Control()->setFocus(false); }
    QMetaObject::Connection OnSelectionChanged(Callback<bool> listener) const;

    /// The item's property, or else its control's.
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value) const;
    bool Has(const char* property) const;
    /// Listens to the item's signal of that name, or else its control's.
    QMetaObject::Connection On(const char* signal, Callback<> listener) const;

protected:
    QQuickItem* Control() const;
    /// `listener` hears of every change of the property, made by code or by a person, except silent ones.
    template <typename T>
    QMetaObject::Connection OnChange(const char* property, Callback<T> listener) const {
        return Watch(property, [=](const QVariant& value) { listener(value.value<T>()); });
    }
    void SetSilently(const char* property, const QVariant& value) const;

private:
    QMetaObject::Connection Watch(const char* property, std::function<void(const QVariant&)> listener) const;
    QQuickItem* Holder(const char* property) const;

    QPointer<QQuickItem> item;
};
