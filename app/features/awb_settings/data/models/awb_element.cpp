/*
 * Converts label elements to and from JSON. Kinds are stored by name through one table used in
 * both directions, and fromJson() starts from a default element so that absent keys keep its
 * values.
 */
#include "features/awb_settings/data/models/awb_element.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <array>

namespace tarvo {

namespace {

// Indexed by the enum's numeric value, so the order must match AwbElementType: box is 4 and finds
// "box" at index 4.
constexpr std::array awbElementTypeNames{"text", "barcode", "qr", "logo", "box", "line"};

double awbElementNumber(const Json& json, const char* key, double fallback) {
    const Json* value = presentField(json, key);
    if (!value) return fallback;
    // Any JSON number passes, so 12 reads as 12.0, but the text "12" throws.
    if (!value->is_number()) throw TypeError(u"\"%1\" must be a number"_s.arg(QString::fromLatin1(key)));
    return value->get<double>();
}

}  // namespace

QString awbElementTypeName(AwbElementType type) { return QString::fromLatin1(awbElementTypeNames[std::size_t(type)]); }

AwbElementType awbElementTypeFromName(const QString& name) {
    for (std::size_t i = 0; i < awbElementTypeNames.size(); ++i)
        if (name == QLatin1StringView(awbElementTypeNames[i])) return AwbElementType(i);
    return AwbElementType::text;
}

AwbElement AwbElement::fromJson(const Json& json) {
    if (!json.is_object()) throw TypeError(u"A label element must be an object"_s);
    AwbElement element;
    element.id = requiredTextField(presentField(json, "id"), "id");
    const Json* type = presentField(json, "type");
    // Unlike the other fields, a type of the wrong kind is tolerated and leaves the default.
    if (type && type->is_string()) element.type = awbElementTypeFromName(type->get<QString>());
    element.fieldKey = optionalTextField(presentField(json, "fieldKey"), "fieldKey").value_or(QString());
    element.label = optionalTextField(presentField(json, "label"), "label").value_or(QString());
    element.x = awbElementNumber(json, "x", element.x);
    element.y = awbElementNumber(json, "y", element.y);
    element.width = awbElementNumber(json, "width", element.width);
    element.height = awbElementNumber(json, "height", element.height);
    element.fontSize = awbElementNumber(json, "fontSize", element.fontSize);
    element.isBold = optionalBoolField(presentField(json, "isBold"), "isBold").value_or(false);
    return element;
}

// The kind is written from the enum, so an element read with an unknown type is saved as "text".
Json AwbElement::toJson() const {
    return Json{{"id", id},
                {"type", awbElementTypeName(type)},
                {"fieldKey", fieldKey},
                {"label", label},
                {"x", double(x)},
                {"y", double(y)},
                {"width", double(width)},
                {"height", double(height)},
                {"fontSize", double(fontSize)},
                {"isBold", isBold}};
}

}  // namespace tarvo
