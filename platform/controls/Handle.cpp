/*
 * Finds properties and signals by name at run time, on the handle's item first and then on the
 * control it names. Reads and writes go through Holder, which settles which of the two has the
 * property. Watch turns a notify signal into a report of real changes, and SetSilently mutes those
 * reports through a variable that all handles share.
 */
#include "platform/controls/Handle.h"

#include "platform/base/Error.h"
#include "platform/controls/Relay.h"
#include "platform/scene/Objects.h"

#include <QQmlProperty>
#include <QScopedValueRollback>

namespace {

// The control whose changes go unreported at the moment, or null.
const QQuickItem* silenced = nullptr;

bool HasProperty(const QObject* object, const char* name) {
    return object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

QQuickItem* Handle::Control() const {
    if (!item)
        throw Error("A control was used that is not linked to an object.");
    // An item without a `control` property yields null here and so counts as its own control.
    auto* control = item->property("control").value<QQuickItem*>();
    return control ? control : item.get();
}

QQuickItem* Handle::Holder(const char* property) const {
    if (item && HasProperty(item, property))
        return item;
    if (!Has(property))
        throw Error(Format("\"{0}\" has no property \"{1}\".", PathOf(item), property));
    return Control();
}

bool Handle::Has(const char* property) const {
    return (item && HasProperty(item, property)) || HasProperty(Control(), property);
}

QVariant Handle::Get(const char* property) const {
    const QVariant value = Holder(property)->property(property);
    // A property declared `var` in QML can arrive wrapped in a QJSValue, which callers'
    // toStringList() and the like would not unpack.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void Handle::Set(const char* property, const QVariant& value) const {
    if (!QQmlProperty::write(Holder(property), property, value))
        throw Error(Format("The property \"{1}\" of \"{0}\" cannot be set.", PathOf(item), property));
}

void Handle::SetSilently(const char* property, const QVariant& value) const {
    // The rollback puts the former value back even when Set throws, and lets silent calls nest.
    const QScopedValueRollback<const QQuickItem*> silence(silenced, Control());
    Set(property, value);
}

QMetaObject::Connection Handle::On(const char* signal, Callback<> listener) const {
    for (QQuickItem* sender : {item.get(), Control()}) {
        const QMetaObject* type = sender->metaObject();
        // Inherited methods have the lower indexes, so counting down meets the most derived type's
        // signal first.
        for (int i = type->methodCount() - 1; i >= 0; --i)
            if (type->method(i).methodType() == QMetaMethod::Signal && type->method(i).name() == signal)
                return Relay::Connect(sender, type->method(i), listener);
    }
    throw Error(Format("\"{0}\" has no signal \"{1}\".", PathOf(item), signal));
}

QMetaObject::Connection Handle::OnSelectionChanged(Callback<bool> listener) const {
    // With the item as context, the connection ends when the item is destroyed.
    return QObject::connect(Control(), &QQuickItem::activeFocusChanged, item, listener);
}

QMetaObject::Connection Handle::Watch(const char* property,
                                      std::function<void(const QVariant&)> listener) const {
    QQuickItem* holder = Holder(property);
    const QMetaObject* type = holder->metaObject();
    const QMetaProperty watched = type->property(type->indexOfProperty(property));
    // Some controls also signal when they are given the value they have.
    auto report = [=, control = Control(), last = watched.read(holder)]() mutable {
        const QVariant value = watched.read(holder);
        // The exchange must come before the silence test, so that `last` follows silent changes
        // too. After a silent step from 3 to 5, a later return to 3 is then reported and a
        // repeated 5 is not.
        if (std::exchange(last, value) != value && silenced != control)
            listener(value);
    };
    return Relay::Connect(holder, watched.notifySignal(), std::move(report));
}
