#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace Model {

/// The listeners to a record's changes, each filed under its owner. A copy of the record starts with none.
template <typename T>
class ChangeEvent {
public:
    using Item = std::shared_ptr<T>;
    using Listener = std::function<void(const Item&)>;

    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent&) {}
    ChangeEvent& operator=(const ChangeEvent&) { return *this; }

    void Add(const void* owner, Listener listener) { entries.append({owner, std::move(listener)}); }
    /// The listener falls silent when its owner is destroyed.
    void Add(const QObject* owner, Listener listener) {
        Add(static_cast<const void*>(owner), [alive = QPointer(owner), listener](const Item& item) {
            if (alive)
                listener(item);
        });
    }
    void Remove(const void* owner) {
        entries.removeIf([&](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() { entries.clear(); }

    void operator()(const Item& item) const {
        for (const Entry& entry : QList(entries)) // a listener may add or remove listeners
            entry.listener(item);
    }

private:
    struct Entry {
        const void* owner;
        Listener listener;
    };
    QList<Entry> entries;
};

/// Base of the records that can sit in an `ObservableList`.
template <typename T>
struct Observable {
    ChangeEvent<T> OnValueChange;
};

} // namespace Model
