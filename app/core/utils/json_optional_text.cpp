#include "core/utils/json_optional_text.h"

#include "core/utils/type_error.h"

namespace tarvo {

std::optional<QString> optionalJsonText(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string())
        throw TypeError(u"\"%1\" must be a text"_s.arg(QString::fromLatin1(key)));
    return found->get<QString>();
}

}  // namespace tarvo
