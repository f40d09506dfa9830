/*
 * Makes the progress bar and its label grow into view.
 */
#include "ui/dialogs/SessionCompleteDialog.h"

#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

void SessionCompleteDialog::ShowProgressBar() {
    for (QQuickItem* part : {ProgressBar->Item(), ProgressLabel}) {
        SetActive(part, true);
        // Starts from nothing, or a part already at full size would not be seen to grow.
        Tween::SetScale(part, {0, 0});
        Tween::Scale(part, {1, 1}, Anim::time);
    }
}
