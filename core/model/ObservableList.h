#pragma once

#include "core/model/Observable.h"
#include "platform/records/Record.h"

namespace Model {

/// A list of shared records that reports additions, removals and its items' own changes.
template <typename T>
class ObservableList {
public:
    using Item = std::shared_ptr<T>;

    static std::string RecordName() {
        return Records::GenericName("Model.ObservableList", {&Records::TypeOf<T>()});
    }
    void Fields(Records::FieldList& field) { field("items", items); }
    void OnAfterDeserialize() {
        for (const Item& item : items)
            Subscribe(item);
    }

    ObservableList() = default;
    /// Shares the items, but not the listeners.
    ObservableList(const ObservableList& other) : items(other.items) { OnAfterDeserialize(); }
    ObservableList& operator=(const ObservableList&) = delete;
    ObservableList Clone() const { return *this; }

    void Add(Item item) { Insert(Count(), std::move(item)); }
    void Insert(int position, Item item) {
        items.insert(position, item);
        Subscribe(item);
        OnChange(item);
    }
    /// Reports the item even when it was not in the list.
    void Remove(Item item) {
        items.removeOne(item);
        if (!items.contains(item))
            item->OnValueChange.Remove(this);
        OnChange(item);
    }
    void RemoveAllListeners() { OnChange.Clear(); }

    /// Assigning through it neither subscribes nor reports.
    Item& operator[](int position) { return items[position]; }
    const Item& operator[](int position) const { return items[position]; }
    int Count() const { return items.size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    ChangeEvent<T> OnChange;
    QList<Item> items;

private:
    void Subscribe(const Item& item) {
        item->OnValueChange.Remove(this);
        item->OnValueChange.Add(this, [weak = std::weak_ptr(self)](const Item& changed) {
            if (const auto list = weak.lock())
                (*list)->OnChange(changed);
        });
    }

    /// Lets an item that outlives the list see that it has gone.
    std::shared_ptr<ObservableList*> self = std::make_shared<ObservableList*>(this);
};

} // namespace Model
