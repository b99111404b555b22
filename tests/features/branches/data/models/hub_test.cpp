/*
 * Checks how a hub is read from JSON and written back. Reading insists on an integer id and texts
 * for name and city, lets the other texts be null or absent, and treats the active flag leniently.
 * Writing leaves the id out, so the round trip has to add it again before the result can be read.
 */
#include "core/utils/type_error.h"
#include "features/branches/data/models/hub.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(Hub, ReadsItsFieldsStrictlyAndIsActiveUnlessFalse) {
    const struct Case {
        const char* name;
        const char* json;
        // Members that a case doesn't name keep their defaults: no value for the optional texts,
        // and active. Only a JSON false makes a hub inactive; the text "false" and the number 0
        // don't.
        Hub hub;
    } cases[] = {
        {"full row",
         R"({"id":3,"name":"Nasr City","code":"NC","city":"Cairo","address":"Abbas St","manager_id":"u-1",
             "company_id":"c-9","is_active":true})",
         Hub{3, u"Nasr City"_s, u"NC"_s, u"Cairo"_s, u"Abbas St"_s, u"u-1"_s, u"c-9"_s, true}},
        {"nulls and no flag", R"({"id":4,"name":"Giza","city":"Giza","code":null,"address":null})",
         Hub{.id = 4, .name = u"Giza"_s, .city = u"Giza"_s}},
        {"false is inactive", R"({"id":5,"name":"A","city":"B","is_active":false})",
         Hub{.id = 5, .name = u"A"_s, .city = u"B"_s, .isActive = false}},
        {"a text that spells false stays active", R"({"id":5,"name":"A","city":"B","is_active":"false"})",
         Hub{.id = 5, .name = u"A"_s, .city = u"B"_s}},
        {"zero stays active", R"({"id":5,"name":"A","city":"B","is_active":0})",
         Hub{.id = 5, .name = u"A"_s, .city = u"B"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hub::fromJson(Json::parse(c.json)), c.hub);
    }
}

TEST(Hub, RefusesWrongKinds) {
    // 3.0 is refused although it equals 3, because JSON keeps it as a floating-point number. A
    // null city is refused where a null code is accepted, but a code of the wrong kind, such as 7,
    // still fails.
    for (const char* json : {R"({"id":"3","name":"A","city":"B"})", R"({"id":3.0,"name":"A","city":"B"})",
                             R"({"name":"A","city":"B"})", R"({"id":3,"city":"B"})", R"({"id":3,"name":"A"})",
                             R"({"id":3,"name":"A","city":null})", R"({"id":3,"name":"A","city":"B","code":7})",
                             R"({"id":3,"name":"A","city":"B","manager_id":12})", R"([3])"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Hub::fromJson(Json::parse(json)), TypeError);
    }
}

TEST(Hub, WritesItsFieldsInOrderWithoutTheId) {
    const Hub hub{.id = 8, .name = u"A"_s, .city = u"B"_s, .managerId = u"u-2"_s};
    // Comparing the dumped text rather than the parsed value also fixes the key order, and shows
    // that empty optionals are written as null instead of being dropped.
    EXPECT_EQ(hub.toJson().dump(),
              R"({"name":"A","code":null,"city":"B","address":null,"manager_id":"u-2","company_id":null,"is_active":true})");
    Json read = hub.toJson();
    read["id"] = 8;
    EXPECT_EQ(Hub::fromJson(read), hub);
}

}  // namespace
