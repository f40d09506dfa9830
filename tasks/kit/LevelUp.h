/*
 * Holds a badge's level and its animation flag. Both setters raise the same signal, so QML bound
 * to either property rereads its value, even when that has not changed.
 */
#pragma once

#include "platform/scene/Component.h"

/// A level's badge. `LevelBadge` is its piece.
class LevelUp : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAnimating READ IsAnimating WRITE SetAnimating NOTIFY changed)
    Q_PROPERTY(int level READ Level WRITE SetLevel NOTIFY changed)
    Q_PROPERTY(QString levelText READ LevelText NOTIFY changed)

public:
    bool IsAnimating() const { return isAnimating; }
    void SetAnimating(bool value) {
        isAnimating = value;
        emit changed();
    }

    int Level() const { return level; }
    void SetLevel(int value) {
        level = value;
        emit changed();
    }
    // Pads to at least two digits: 7 gives 07, while 12 and 123 stay as they are.
    QString LevelText() const { return QString::number(level).rightJustified(2, '0'); }

signals:
    void changed();

private:
    bool isAnimating = false;
    int level = 1;
};
