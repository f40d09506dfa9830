#pragma once

#include "ui/progress/ProgressBar.h"

/// A bar that shows how many of a task's blocks are finished.
class BlockProgressBar : public ProgressBar {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(QColor bgColor MEMBER bgColor)
public:
    /// The number of test blocks; "P" puts a short practice block before them.
    enum Type { Blocks1, BlocksP1, Blocks2, BlocksP2, BlocksP3, BlocksP4 };
    Q_ENUM(Type)

    /// The index of the last finished block, -1 for none.
    int Block() const { return block; }
    void SetBlock(int index);
    void Render();

    Type type = Blocks1;
    QColor bgColor;

protected:
    void OnStart() override;

private:
    int block = -1;
};
