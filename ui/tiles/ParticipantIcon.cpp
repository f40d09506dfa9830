/*
 * Writes a participant's node into a label. The node and the label may arrive in either order,
 * since SetParticipant and OnStart both end in Render, which does nothing until it has both.
 */
#include "ui/tiles/ParticipantIcon.h"

void ParticipantIcon::OnStart() {
    const QList<QQuickItem*> tree = TreeOf(Item());
    const auto text =
        std::ranges::find_if(tree, [](QQuickItem* item) { return item->inherits("QQuickText"); });
    if (text != tree.end())
        partcipantName = *text;
    Render();
}

void ParticipantIcon::SetParticipant(Json node) {
    participant = std::move(node);
    Render();
}

void ParticipantIcon::DidTap() const {
    Log::Info("Tapped {0}", Text());
}

QString ParticipantIcon::Text() const {
    // A JSON string appears without its quotes; dump() gives other nodes as JSON text, such as 42.
    return QString::fromStdString(participant.is_string() ? participant.get<std::string>()
                                                          : participant.dump());
}

void ParticipantIcon::Render() {
    if (partcipantName && !participant.is_null())
        partcipantName.SetText(Text());
}
