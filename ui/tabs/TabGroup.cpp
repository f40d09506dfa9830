/*
 * Builds one tab per config and switches pages by a fade-out followed by a fade-in. A tap,
 * MoveNext and MovePrevious all go through DidTapTab, which moves the bar and signals at once,
 * while currentIndex changes only in the callback of the fade-out. Tabs and configs are paired by
 * index, so tabConfigs must keep its order and size after OnStart.
 */
#include "ui/tabs/TabGroup.h"

#include "platform/base/Error.h"
#include "platform/controls/Controls.h"
#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"
#include "ui/motion/ShakeNo.h"

namespace {

void PutAway(QQuickItem* page) {
    ExtensionMethods::Hide(page);
    page->setEnabled(false);
}

} // namespace

void TabGroup::OnStart() {
    bg = Child("Bg");
    Handle(bg).Set("tabCount", int(tabConfigs.size()));
    QQuickItem* tabContainer = Child("Tabs");
    for (int idx = 0; idx < tabConfigs.size(); ++idx) {
        const QString& caption = tabConfigs[idx]->caption;
        tabs << Instantiate(
            tabTemplate, tabContainer,
            {{"key", caption}, {"iconName", tabConfigs[idx]->iconName}, {"objectName", caption}});
        // The lambda copies idx, so each button keeps its own index after the loop moves on.
        Button(tabs.last()).OnClick({this, [=, this] { DidTapTab(idx); }});
        PutAway(tabConfigs[idx]->page);
    }
    DisplayFirstTabPage();
}

void TabGroup::DisplayFirstTabPage() {
    if (tabConfigs.isEmpty())
        return;
    ExtensionMethods::Show(tabConfigs.first()->page);
    tabConfigs.first()->page->setEnabled(true);
}

void TabGroup::MoveNext() {
    // With 3 tabs, index 2 fails 3 < 3 and the last tab stays; there is no wrap-around.
    if (currentIndex + 1 < tabs.size())
        DidTapTab(currentIndex + 1);
}

void TabGroup::MovePrevious() {
    if (currentIndex > 0)
        DidTapTab(currentIndex - 1);
}

void TabGroup::DidTapTab(int tabIndex) {
    // This comes first because Tab() throws on an index out of range, before any page is touched.
    MoveBarTo(tabIndex);
    QQuickItem* current = tabConfigs[currentIndex]->page;
    for (const TabItem* config : tabConfigs) {
        ExtensionMethods::KillAnimation(config->page);
        if (config->page != current)
            PutAway(config->page);
    }
    // A tap on the current tab fades the same page out and in again. It works because the page is
    // disabled before the next one is enabled; the other order would leave it without input.
    ExtensionMethods::DoFade(current, 1, 0, Anim::time, [=, this] {
        current->setEnabled(false);
        currentIndex = tabIndex;
        QQuickItem* next = tabConfigs[tabIndex]->page;
        next->setEnabled(true);
        ExtensionMethods::DoFade(next, 0, 1, Anim::time);
    });
    emit OnTabGroupChange(tabConfigs[tabIndex]->caption);
}

void TabGroup::MoveBarTo(int tabIndex) {
    const Handle bar(bg);
    // Positions count in tabs, and the move starts from where the bar is now, so a tap during a
    // move does not make it jump back.
    Tween::Value(Tab(tabIndex), bar.Get("position").toDouble(), tabIndex, Anim::time,
                 [bar](double position) { bar.Set("position", position); });
}

void TabGroup::HighlightTab(int idx, bool shakeOnHighlight) {
    Label(Tab(idx)).SetColor(highlightTextColor);
    if (shakeOnHighlight)
        GetComponent<ShakeNo>(Tab(idx))->Now();
}

void TabGroup::UnhighlightTab(int idx) {
    Label(Tab(idx)).SetColor(normalTextColor);
}

void TabGroup::UnhighlightAllTabs() {
    for (int idx = 0; idx < tabs.size(); ++idx)
        UnhighlightTab(idx);
}

QQuickItem* TabGroup::Tab(int idx) const {
    if (idx < 0 || idx >= tabs.size())
        throw Error(Format("\"{0}\" has no tab {1}.", PathOf(Item()), idx));
    return tabs[idx];
}
