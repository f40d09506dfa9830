/*
 * Loads a scene once the "Fade" cover has finished fading in.
 */
#include "core/base/SceneManagerUtil.h"

#include "core/base/Fade.h"
#include "platform/scene/Stage.h"

void SceneManagerUtil::LoadScene(const QString& name) {
    GetComponent<Fade>(Find("Fade"))->FadeIn([name] { Stage::Get().LoadScene(name); });
}
