/*
 * Turns one backend release record into a model, field by field, and throws at the first field
 * that breaks its rule, so a caller does not receive a half-filled model. Optional fields fall
 * back to a default or stay empty.
 */
#include "features/platform/data/models/app_version_model.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <limits>

namespace tarvo {

AppVersionModel AppVersionModel::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A release must be an object"_s);
    AppVersionModel model;
    model.id = requiredTextField(presentField(json, "id"), "id");
    model.platform = requiredTextField(presentField(json, "platform"), "platform");
    model.appVariant = optionalTextField(presentField(json, "app_variant"), "app_variant").value_or(u"full"_s);
    model.version = requiredTextField(presentField(json, "version"), "version");
    const std::optional<qint64> build = optionalIntegerField(presentField(json, "build_number"), "build_number");
    if (!build) throw TypeError(u"\"build_number\" is required"_s);
    // The range is checked on the 64-bit value, before the narrowing to int below: 2147483648 is
    // refused here instead of turning into another number. Zero and negative builds pass.
    if (*build < std::numeric_limits<int>::min() || *build > std::numeric_limits<int>::max())
        throw TypeError(u"\"build_number\" is out of range"_s);
    model.buildNumber = int(*build);
    model.isMandatory = optionalBoolField(presentField(json, "is_mandatory"), "is_mandatory").value_or(false);
    model.downloadUrl = optionalTextField(presentField(json, "download_url"), "download_url");
    optionalTextField(presentField(json, "release_notes"), "release_notes");  // checked, not kept
    model.createdAt = requiredDateTimeField(presentField(json, "created_at"), "created_at");
    return model;
}

}  // namespace tarvo
