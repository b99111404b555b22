/*
 * Pins down the JSON form of a label element: defaults filled in on reading, ten keys written
 * back, an unknown type taken as text, and a TypeError for a missing id or a value of the wrong
 * kind.
 */
#include "features/awb_settings/data/models/awb_element.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(AwbElementJson, ReadsDefaultsAndWritesAllTenKeysWithRealNumbers) {
    const AwbElement element = AwbElement::fromJson(Json::parse(R"({"id":"e1","type":"qr","x":20})"));
    EXPECT_EQ(element.type, AwbElementType::qr);
    EXPECT_EQ(element.x, 20.0);
    EXPECT_THAT(element.toJson(), JsonIs(R"({"id":"e1","type":"qr","fieldKey":"","label":"","x":20.0,"y":0.0,
        "width":100.0,"height":30.0,"fontSize":12.0,"isBold":false})"));
    EXPECT_EQ(AwbElement::fromJson(element.toJson()), element);
}

TEST(AwbElementJson, AnUnknownOrNonTextTypeReadsAsText) {
    for (const char* json : {R"({"id":"e","type":"circle"})", R"({"id":"e","type":3})", R"({"id":"e"})"})
        EXPECT_EQ(AwbElement::fromJson(Json::parse(json)).type, AwbElementType::text) << json;
    const char* names[] = {"text", "barcode", "qr", "logo", "box", "line"};
    // The cast ties each name to its enumerator's position, so adding or moving an enumerator
    // means changing the list and the bound of 6 together.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(awbElementTypeName(AwbElementType(i)), QString::fromLatin1(names[i]));
        EXPECT_EQ(awbElementTypeFromName(QString::fromLatin1(names[i])), AwbElementType(i));
    }
}

TEST(AwbElementJson, AMissingIdOrAWrongKindFails) {
    // Nothing is converted between kinds: "20" and true are not numbers, and 1 is not a flag.
    for (const char* json : {R"({})", R"({"id":4})", R"({"id":"e","x":"20"})", R"({"id":"e","isBold":1})",
                             R"({"id":"e","fontSize":true})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(AwbElement::fromJson(Json::parse(json)), TypeError);
    }
}

}  // namespace
