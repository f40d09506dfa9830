#pragma once

#include "core/base/QVBehaviour.h"

class BlockProgressBar;
class Fade;
class ProgressBar;
class Session;
namespace ProgressTracking {
class TaskProgressTracker;
}

/// A portal's tile. It is transparent until `AnimateEntry` runs or its creator sets its opacity.
class GameIcon : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool overrideLock MEMBER overrideLock)
    Q_PROPERTY(QString sceneName MEMBER sceneName)
    Q_PROPERTY(bool isLocked READ IsLocked WRITE SetLocked NOTIFY StatusChanged)
    Q_PROPERTY(bool isComplete READ IsComplete WRITE SetComplete NOTIFY StatusChanged)
    Q_PROPERTY(int block READ Block WRITE SetBlock)
public:
    static constexpr double delay = 0.1; ///< seconds between the entries of two neighbours

    bool IsLocked() const { return isLocked; }
    void SetLocked(bool value);
    bool IsComplete() const { return isComplete; }
    void SetComplete(bool value);
    /// The index of the last finished block, -1 for none.
    int Block() const { return block; }
    void SetBlock(int index);
    bool AnimateProgress() const;
    /// A bar that rises to its end while this is on is celebrated.
    void SetAnimateProgress(bool value);

    /// Later positions of the grid enter later.
    Routine AnimateEntry(int position);
    void AnimateOut();
    void Render();
    void RenderProgressBar();
    Routine OnClick();

    bool overrideLock = false; ///< a tap opens it even when it is locked or complete
    QString sceneName;
    std::shared_ptr<ProgressTracking::TaskProgressTracker>
        taskTracker; ///< handed to the participant session on opening
    Session* session = nullptr;

signals:
    void OnAnimateEntryComplete(GameIcon* tile);
    void StatusChanged();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Celebrate(ProgressBar* bar, bool animated);
    void SayNo();

    bool isLocked = false, isComplete = false, isOpening = false;
    int block = -1;
    Fade* fade = nullptr;
    BlockProgressBar* progressBar = nullptr;
    QQuickItem *status = nullptr, *statusBg = nullptr, *locked = nullptr, *completed = nullptr;
    QQuickItem* particles = nullptr;
};
