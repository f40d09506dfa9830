#pragma once

#include "platform/scene/Component.h"

class StudySession : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QString selected; ///< the id of the study chosen in the researcher portal
};
