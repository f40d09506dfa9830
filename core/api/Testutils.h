#pragma once

#include "core/api/Base.h"

namespace API {

/// Test data on the backend's development stage.
class Testutils : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Testutils() : Base("testutilsUrl") {}

    void CreateData(APIDelegate callback);
    void DeleteData(APIDelegate callback);
};

} // namespace API
