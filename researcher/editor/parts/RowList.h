#pragma once

#include "platform/scene/Component.h"
#include "researcher/editor/parts/LazyRow.h"

namespace ResearcherUI {

/// A column of rows cloned from one template. It builds each `LazyRow` as it nears the window.
/// `RowColumn` is its look.
class RowList : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
public:
    template <typename Row>
    Row* Add(const QVariantMap& properties = {}) {
        Row* row = GetComponent<Row>(Instantiate(rowTemplate, Item(), properties));
        if constexpr (std::derived_from<Row, LazyRow>)
            unbuilt << row;
        return row;
    }

    template <typename Row>
    QList<Row*> Rows() const {
        QList<Row*> rows;
        for (const QQuickItem* child : ChildrenOf(Item()))
            rows << GetComponent<Row>(child);
        return rows;
    }

    void Clear();

protected:
    void OnLateFrame() override;

private:
    QQmlComponent* rowTemplate = nullptr;
    QList<QPointer<LazyRow>> unbuilt;
};

} // namespace ResearcherUI
