#pragma once

#include "platform/scene/Component.h"

struct AppConfigParams {
    QList<int> luckyDoorSeriesBlockOrder; ///< empty: the task chooses the order itself
};

/// The run-time parameters of "system/appconfig.json".
class AppConfig : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    AppConfigParams parameters;

protected:
    void OnStart() override;
};
