/*
 * Reads a branch from JSON and writes its editable fields back. The two are not mirror images:
 * toJson leaves out the id, which fromJson requires, so its output cannot be parsed back as it
 * stands.
 */
#include "features/branches/data/models/hub.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

Hub Hub::fromJson(const Json& object) {
    if (!object.is_object()) throw TypeError(u"a hub must be an object"_s);
    // The reader lets an absent id through as empty, hence the separate check; 0 is never assumed.
    const std::optional<qint64> id = optionalIntegerField(presentField(object, "id"), "id");
    if (!id) throw TypeError(u"\"id\" is required"_s);
    Hub hub;
    hub.id = *id;
    hub.name = requiredTextField(presentField(object, "name"), "name");
    hub.code = optionalTextField(presentField(object, "code"), "code");
    hub.city = requiredTextField(presentField(object, "city"), "city");
    hub.address = optionalTextField(presentField(object, "address"), "address");
    hub.managerId = optionalTextField(presentField(object, "manager_id"), "manager_id");
    hub.companyId = optionalTextField(presentField(object, "company_id"), "company_id");
    const auto active = object.find("is_active");
    // The kind is tested before get<bool>(), so a missing, null or non-boolean value, such as 0 or
    // "false", leaves the hub active.
    hub.isActive = !(active != object.end() && active->is_boolean() && !active->get<bool>());
    return hub;
}

Json Hub::toJson() const {
    Json json = Json::object();
    json["name"] = name;
    json["code"] = jsonOrNull(code);
    json["city"] = city;
    json["address"] = jsonOrNull(address);
    json["manager_id"] = jsonOrNull(managerId);
    json["company_id"] = jsonOrNull(companyId);
    json["is_active"] = isActive;
    return json;
}

}  // namespace tarvo
