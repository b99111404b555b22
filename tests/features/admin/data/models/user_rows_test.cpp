/*
 * Pins down how a user listing answer becomes the rows of two admin tabs. userRowsOf pulls the
 * account objects out of the answer, splitUserTabs divides that list, and isDisabledAccount and
 * accountRoleOf each read a single row on their own. The inputs are literal JSON, so no backend
 * takes part.
 */
#include "features/admin/data/models/user_rows.h"

#include "features/admin/admin_json_rows.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(UserRows, TheAccountsComeFromRowsThenDataThenABareList) {
    struct Case {
        const char* name;
        const char* answer;
        const char* rows;
    };
    // A `rows` that holds an object does not block the search: the list under `data` is then
    // taken. An answer without a usable list yields an empty list, not an error.
    const Case cases[] = {
        {"rows", R"({"rows":[{"id":"a"}],"data":[{"id":"b"}]})", R"([{"id":"a"}])"},
        {"data when rows is no list", R"({"rows":{"id":"a"},"data":[{"id":"b"}]})", R"([{"id":"b"}])"},
        {"a bare list", R"([{"id":"c"},{"id":"d"}])", R"([{"id":"c"},{"id":"d"}])"},
        {"entries that are no objects are skipped", R"({"data":[1,"x",null,{"id":"e"},[]]})", R"([{"id":"e"}])"},
        {"neither gives none", R"({"users":[{"id":"f"}]})", "[]"},
        {"a text gives none", R"("rows")", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(adminRowsJson(userRowsOf(Json::parse(c.answer))), JsonIs(c.rows));
    }
}

TEST(UserRows, MerchantsGoToTheirTabAndEveryOtherRowToStaffInTheBackendsOrder) {
    const QList<Json> rows = userRowsOf(Json::parse(R"([
        {"id":"1","role":"merchant"},{"id":"2","role":"courier"},{"id":"3"},{"id":"4","role":null},
        {"id":"5","role":"merchant"},{"id":"6","role":"Merchant"},{"id":"7","role":7}])"));
    // Only the exact text "merchant" selects the first tab. "Merchant" with a capital, the number
    // 7, null and an absent role all land in staff, so no account drops out of both tabs.
    const UserTabs tabs = splitUserTabs(rows);
    EXPECT_THAT(adminRowsJson(tabs.merchants),
                JsonIs(R"([{"id":"1","role":"merchant"},{"id":"5","role":"merchant"}])"));
    QStringList staff;
    for (const Json& row : tabs.staff) staff << row["id"].get<QString>();
    EXPECT_EQ(staff, (QStringList{u"2"_s, u"3"_s, u"4"_s, u"6"_s, u"7"_s}));
}

TEST(UserRows, DisabledAtOutweighsIsActiveAndOnlyAFalseFlagDisablesOtherwise) {
    struct Case {
        const char* row;
        bool disabled;
    };
    // A present, non-null disabled_at disables the account whatever its value, even 0. Without one
    // only a JSON false does; the text "false" and the number 0 leave the account enabled.
    const Case cases[] = {
        {R"({"disabled_at":"2025-03-07T10:00:00Z","is_active":true})", true},
        {R"({"disabled_at":0})", true},
        {R"({"disabled_at":null,"is_active":true})", false},
        {R"({"is_active":false})", true},
        {R"({"is_active":"false"})", false},
        {R"({"is_active":0})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(isDisabledAccount(Json::parse(c.row)), c.disabled);
    }
}

TEST(UserRows, ARowWithoutATextRoleIsAGuest) {
    EXPECT_EQ(accountRoleOf(Json::parse(R"({"role":"finance"})")), u"finance"_s);
    EXPECT_EQ(accountRoleOf(Json::parse(R"({"role":null})")), u"guest"_s);
    EXPECT_EQ(accountRoleOf(Json::parse(R"({"role":3})")), u"guest"_s);
    EXPECT_EQ(accountRoleOf(Json::parse("{}")), u"guest"_s);
}
