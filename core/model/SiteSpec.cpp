/*
 * Wraps a bare JSON array of sites in a SiteSpec.
 */
#include "core/model/SiteSpec.h"

#include "platform/records/RecordJson.h"

Model::SiteSpec Model::SiteSpec::ParseReadResponse(const Json& answer) {
    return {Records::FromJson<QList<Site>>(answer)};
}
