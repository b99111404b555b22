/*
 * Joins presentField and optionalTextField, so absent and null both become nothing.
 */
#include "core/utils/json_optional_text.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

std::optional<QString> optionalJsonText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

}  // namespace tarvo
