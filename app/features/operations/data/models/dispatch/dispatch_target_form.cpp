/*
 * Builds the request body that saves a dispatch target; capacity is written even when it is 0.
 */
#include "features/operations/data/models/dispatch/dispatch_target_form.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json DispatchTargetForm::toJson() const {
    Json body = Json::object();
    body["target_type"] = targetType;
    body["name"] = name.trimmed();
    putUnlessBlank(body, "profile_id", profileId);
    // Only an unset hub is left out; a set id of 0 would be sent.
    if (hubId) body["hub_id"] = *hubId;
    putUnlessBlank(body, "phone", phone);
    putUnlessBlank(body, "city", city);
    body["capacity"] = capacity;
    putUnlessBlank(body, "notes", notes);
    return body;
}

}  // namespace tarvo
