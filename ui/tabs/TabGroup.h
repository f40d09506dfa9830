#pragma once

#include "platform/scene/Component.h"
#include "ui/tabs/TabItem.h"

#include <QColor>

/// A row of tabs over a stack of pages, of which one shows and takes input. `TabStrip` is its look.
class TabGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TabItem> tabConfigs READ TabConfigs)
    Q_PROPERTY(QQmlComponent* tabTemplate MEMBER tabTemplate)
    Q_PROPERTY(QColor highlightTextColor MEMBER highlightTextColor)
    Q_PROPERTY(QColor normalTextColor MEMBER normalTextColor)
public:
    /// It changes only when the old page has faded out.
    int CurrentIndex() const { return currentIndex; }
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MovePrevious();
    void DidTapTab(int tabIndex);
    void DisplayFirstTabPage();

    void HighlightTab(int idx, bool shakeOnHighlight);
    void UnhighlightTab(int idx);
    void HighlightCurrentTab() { HighlightTab(currentIndex, false); }
    void UnhighlightCurrentTab() { UnhighlightTab(currentIndex); }
    void UnhighlightAllTabs();

    QList<TabItem*> tabConfigs;

signals:
    /// At the tap, with the caption key of the tab moved to.
    void OnTabGroupChange(const QString& selected);

protected:
    void OnStart() override;

private:
    QQmlListProperty<TabItem> TabConfigs() { return {this, &tabConfigs}; }
    QQuickItem* Tab(int idx) const;
    void MoveBarTo(int tabIndex);

    QQmlComponent* tabTemplate = nullptr;
    QColor highlightTextColor, normalTextColor;
    QQuickItem* bg = nullptr;
    QList<QQuickItem*> tabs;
    int currentIndex = 0;
};
