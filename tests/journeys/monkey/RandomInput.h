#pragma once

#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

#include <QMap>

/// Gives the app real pointer and key events at random, with random stretches of time between them, while
/// the network and the backend come and go.
class RandomInput {
public:
    RandomInput(TestApp& app, TestBackend& backend, std::mt19937& luck)
        : app(app), backend(backend), luck(luck) {}

    /// One tap, key, drag or typed text, and what follows it.
    void Give();

    /// What may be typed into a field of that name besides junk, which alone would get past no form.
    QMultiMap<QString, QString> sensibleTexts;
    QStringList history;

private:
    int Below(qsizetype limit) { return int(luck() % limit); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    template <typename T>
    T AnyOf(const QList<T>& choices) {
        return choices[Below(choices.size())];
    }
    void Note(const QString& what);

    QPoint AnyPoint();
    /// Mostly one that is within reach; null when the screen has none.
    QQuickItem* AnyControl();
    void TapAControl();
    void TapAt(QPoint point);
    void TypeInto(const QQuickItem* field);
    void WorkAControlByKeyboard();
    void PressAKey();
    void Press(Qt::Key key);
    void Drag();
    void Wait();
    void ChangeCircumstances();

    TestApp& app;
    TestBackend& backend;
    std::mt19937& luck;
};
