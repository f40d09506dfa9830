/*
 * Creates and deletes test data through two GET calls made under `As::Sync`.
 */
#include "core/api/Testutils.h"

namespace API {

void Testutils::CreateData(APIDelegate callback) {
    Call(As::Sync, "GET", "/testutils/createData", {}, callback);
}

void Testutils::DeleteData(APIDelegate callback) {
    Call(As::Sync, "GET", "/testutils/deleteData", {}, callback);
}

} // namespace API
