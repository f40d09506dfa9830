#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

/// What a chip shows, and the value that it stands for.
template <typename T>
struct ICapsuleItem {
    virtual ~ICapsuleItem() = default;
    virtual QString getTitle() const = 0;
    virtual T getItem() const = 0;
};

/// A text that is its own title.
struct GenericCapsuleItem : ICapsuleItem<QString> {
    explicit GenericCapsuleItem(QString title) : title(std::move(title)) {}
    QString getTitle() const override { return title; }
    QString getItem() const override { return title; }

    QString title;
};

/// A chip: a text with a delete button. Its list decides what deletion means. `ChipView` is its look.
template <typename T>
class Capsule : public QVBehaviour {
public:
    using CapsuleItem = ICapsuleItem<T>;

    void SetItem(std::unique_ptr<CapsuleItem> value) {
        item = std::move(value);
        Label(Child("Text")).SetText(TitleOf(*item));
    }
    void SetEditable(bool editable) { SetActive(Child("Delete"), editable); }

    Callback<const CapsuleItem&> OnDelete;

protected:
    void OnCreate() override {
        QVBehaviour::OnCreate();
        Button(Child("Delete")).OnClick({this, [this] { OnDelete(*item); }});
    }
    virtual QString TitleOf(const CapsuleItem& shown) const { return shown.getTitle(); }

private:
    std::unique_ptr<CapsuleItem> item;
};

using NotificationsCapsule = Capsule<QString>;
using ResearcherCapsule = Capsule<QString>;

/// Shows a participant's id without its study.
class ParticipantCapsule : public Capsule<QString> {
    QString TitleOf(const CapsuleItem& shown) const override { return shown.getTitle().section('@', 0, 0); }
};

/// Adds a chip to a `ChipFlow`, before the control that ends it.
template <typename Chip>
Chip* AddCapsule(QQuickItem* flow, std::unique_ptr<typename Chip::CapsuleItem> item) {
    Chip* chip = AddComponent<Chip>(AddToFlow(flow, item->getTitle()));
    chip->SetItem(std::move(item));
    return chip;
}

inline void ClearCapsules(QQuickItem* flow) {
    const QList<QQuickItem*> children = ChildrenOf(flow);
    std::for_each(children.begin(), children.end() - 1, Destroy);
}

} // namespace ResearcherUI
