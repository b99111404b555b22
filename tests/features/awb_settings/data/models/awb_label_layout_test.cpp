/*
 * Covers reading label elements out of a stored layout and saving them back into one. Reading
 * keeps the entries it can use and raises a single flag for the rest, and saving builds on the
 * stored layout, so keys it does not own survive.
 */
#include "features/awb_settings/data/models/awb_label_layout.h"

#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

QStringList labelElementIds(const AwbLabelElements& read) {
    QStringList ids;
    for (const AwbElement& element : read.elements) ids.append(element.id);
    return ids;
}

TEST(AwbLabelLayout, AnyStoredValueReadsAndWhatCannotBeReadIsLeftOutAndReported) {
    // The fourth layout loses five of its seven entries: a string, an object without an id, a text
    // x, a numeric id and a null. A missing list is not reported, but a list of the wrong kind is,
    // null included.
    const struct {
        const char* layout;
        QStringList ids;
        bool skipped;
    } cases[] = {
        {R"({"runsheet":{}})", {}, false},
        {R"({"elements":[]})", {}, false},
        {R"({"elements":[{"id":"a","type":"qr"},{"id":"b"}]})", {u"a"_s, u"b"_s}, false},
        {R"({"elements":[{"id":"a"},"text",{"type":"box"},{"id":"c","x":"12"},{"id":7},null,{"id":"f"}]})",
         {u"a"_s, u"f"_s},
         true},
        {R"({"elements":{"id":"a"}})", {}, true},
        {R"({"elements":"a"})", {}, true},
        {R"({"elements":null})", {}, true},
        {R"([1,2])", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const AwbLabelElements read = readLabelElements(Json::parse(c.layout));
        EXPECT_EQ(labelElementIds(read), c.ids);
        EXPECT_EQ(read.skippedUnreadable, c.skipped);
    }
}

TEST(AwbLabelLayout, SavingWritesTheElementsInOrderAndTheCanvasSizeAndKeepsTheOtherKeys) {
    // The old element and the width of 1 are there to be replaced, the runsheet key to be kept.
    const Json stored =
        Json::parse(R"({"runsheet":{"template":"compact"},"elements":[{"id":"old"}],"canvas_width":1})");
    const QList<AwbElement> elements{{.id = u"b"_s, .type = AwbElementType::line, .x = 3}, {.id = u"a"_s}};
    const Json saved = labelElementsSavedInto(elements, stored);
    EXPECT_THAT(saved, JsonIs(R"({"runsheet":{"template":"compact"},"elements":[
        {"id":"b","type":"line","fieldKey":"","label":"","x":3.0,"y":0.0,"width":100.0,"height":30.0,"fontSize":12.0,
         "isBold":false},
        {"id":"a","type":"text","fieldKey":"","label":"","x":0.0,"y":0.0,"width":100.0,"height":30.0,"fontSize":12.0,
         "isBold":false}],"canvas_width":378.0,"canvas_height":567.0})"));
    EXPECT_EQ(readLabelElements(saved).elements, elements);
    EXPECT_THAT(labelElementsSavedInto({}, Json::object()),
                JsonIs(R"({"elements":[],"canvas_width":378.0,"canvas_height":567.0})"));
}

}  // namespace
