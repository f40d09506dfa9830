/*
 * Carries out the control operations that take more than one property access, on top of Handle's
 * Get, Set and On. Typed characters pass through a validator that rewrites the input, and layout
 * is forced by walking the item tree.
 */
#include "platform/controls/Controls.h"

#include "platform/scene/Objects.h"

#include <QValidator>

namespace {

class CharacterChecks : public QValidator {
public:
    using QValidator::QValidator;

    // The checks form a chain: each gets what the one before it gave, and a rejection skips the
    // rest. With digits rejected, "a1b" and the cursor at 2 become "ab" and 1.
    State validate(QString& input, int& cursor) const override {
        QString taken;
        // The cursor moves during the loop, so the comparison needs its starting place.
        const int typedUpTo = cursor;
        for (int i = 0; i < input.size(); ++i) {
            std::optional<QChar> character = input[i];
            for (const auto& check : checks)
                character = character ? check(*character) : std::nullopt;
            if (character)
                taken += *character;
            else if (i < typedUpTo)
                --cursor;
        }
        input = taken;
        return Acceptable;
    }

    std::vector<std::function<std::optional<QChar>(QChar)>> checks;
};

} // namespace

void Label::SetText(const QString& text) const {
    if (!Has("plain")) {
        Set("text", text);
        return;
    }
    Set("plain", text);
    SetKey({});
}

void Button::OnRelease(const Callback<>& listener) const {
    On("released", listener);
    On("canceled", listener);
}

void Dropdown::SetOptions(const QStringList& options, int selected) const {
    // Silence covers the whole control, so an index change that the new model causes goes
    // unreported too.
    SetSilently("model", options);
    // Index 5 of 3 options becomes 2. With no options it is -1, which Value() reports as 0.
    SetValueSilently(std::min(selected, int(options.size()) - 1));
}

void TextInput::AddCharacterCheck(std::function<std::optional<QChar>(QChar)> check) const {
    // The first check makes the validator, which the control owns; later ones join its chain.
    auto* validator = dynamic_cast<CharacterChecks*>(Get("validator").value<QValidator*>());
    if (!validator)
        validator = new CharacterChecks(Control());
    validator->checks.push_back(std::move(check));
    Set("validator", QVariant::fromValue<QValidator*>(validator));
}

void ScrollView::ScrollTo(QPointF position) const {
    // Content smaller than the viewport would give a negative room, and std::clamp needs its upper
    // bound not to be below the lower. Content 800 high in a viewport of 500 scrolls to 300 at
    // most.
    const QSizeF room = (Content()->size() - Viewport()->size()).expandedTo({0, 0});
    Set("contentX", std::clamp(position.x(), 0.0, room.width()));
    Set("contentY", std::clamp(position.y(), 0.0, room.height()));
}

void UpdateLayout(QQuickItem* root) {
    // Sizes travel up and places travel down, so each item is laid out before and after its children.
    root->ensurePolished();
    for (QQuickItem* child : ChildrenOf(root))
        UpdateLayout(child);
    root->ensurePolished();
}
