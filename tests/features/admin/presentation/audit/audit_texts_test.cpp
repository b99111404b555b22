/*
 * Checks the functions that turn raw audit rows, permission rows and access events into the texts,
 * icons and colours a user reads. No screen or backend is involved: each test parses small JSON
 * rows, sets a language and compares the results, mostly from tables of cases. Labels depend on
 * the language in force, so a ScopedLanguage has to be created before the calls it is meant for.
 * Many cases are about fallbacks, when a field is missing, null, of another type or not known.
 */
#include "features/admin/presentation/audit/audit_texts.h"

#include "core/theme/app_palette.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The text must be valid JSON, as parse() throws on anything else and the test then fails.
Json auditRow(const char* json) { return Json::parse(json); }

}  // namespace

TEST(AuditTexts, AnAuditRowIsTitledByItsActionAndTableAndSaysWhatItChanged) {
    ScopedLanguage arabic(u"ar"_s);
    // One case gives a row and its expected icon, title and record text; the row itself is the
    // trace, so a failure names its case.
    struct Case {
        const char* row;
        const char* icon;
        const char* title;
        const char* record;
    };
    // The cases walk through the fallbacks. The action may come as "event", and the table from
    // auditable_type when table_name is null. Repeated "public." prefixes are all removed, and an
    // unknown table keeps its own name. An action must match in capitals: "update" gets the search
    // icon and stays as written. Without a waybill or full name, a record_id gives the linked
    // wording, but "-" counts as none.
    const Case cases[] = {
        {R"({"event":"UPDATE","table_name":"public.shipments","new_data":{"tracking_number":"AWB-1"}})", "edit",
         "تعديل - الشحنات", "بوليصة: AWB-1"},
        {R"({"action":"INSERT","auditable_type":"public.zones","table_name":null,"new_data":{"name":"Giza"}})", "add",
         "إضافة - المناطق", "سجل نظام"},
        {R"({"action":"DELETE"})", "delete", "حذف - النظام", "سجل نظام"},
        {R"({"table_name":"profiles","new_data":{"full_name":"Mona"}})", "search", "عملية نظام - المستخدمين",
         "الاسم: Mona"},
        {R"({"action":"LOGIN","table_name":"profiles","new_data":{"phone":"1"},"record_id":"p1"})", "search",
         "LOGIN - المستخدمين", "سجل نظام مرتبط بالعملية"},
        {R"({"action":"UPDATE","table_name":"public.public.custom_things","record_id":"-"})", "edit",
         "تعديل - custom_things", "سجل نظام"},
        {R"({"action":"update","table_name":"role_permissions","record_id":7})", "search", "update - الصلاحيات",
         "سجل نظام مرتبط بالعملية"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Json row = auditRow(c.row);
        EXPECT_EQ(auditActionIcon(row), QString::fromUtf8(c.icon));
        EXPECT_EQ(auditRowTitle(row), QString::fromUtf8(c.title));
        EXPECT_EQ(readableRecord(row), QString::fromUtf8(c.record));
    }
    EXPECT_EQ(auditTableLabel(u"public.hubs"_s), u"الفروع"_s);
    EXPECT_EQ(auditTableLabel(u"pickup_requests"_s), u"طلبات البيك اب"_s);
    EXPECT_EQ(auditTableLabel(u"dispatch_targets"_s), u"جهات الشحن"_s);
    // Takes over from the Arabic scope above for the remaining lines of the test.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(auditRowTitle(auditRow(R"({"event":"UPDATE","table_name":"public.shipments"})")), u"Change - Shipments"_s);
    // A row with no fields still gets a full title, with a general word for both the action and
    // the table.
    EXPECT_EQ(auditRowTitle(auditRow("{}")), u"System operation - System"_s);
}

TEST(AuditTexts, DatesShowAsStoredAndTextsThatAreNoDateAsTheyAre) {
    struct Case {
        Json value;
        const char* shown;
    };
    // The clock time is taken from the text with no change of zone, so 22:15 stays 22:15 with "Z"
    // and with "+02:00". Seconds and fractions are cut, a bare date gets 00:00, text that is no
    // date stays, and a number or null becomes a dash.
    const Case cases[] = {
        {"2026-03-07T22:15:00Z", "2026/03/07 22:15"},
        {"2026-03-07T22:15:00+02:00", "2026/03/07 22:15"},
        {"2026-03-07 08:05:59.123456", "2026/03/07 08:05"},
        {"2026-03-07", "2026/03/07 00:00"},
        {"yesterday", "yesterday"},
        {12345, "-"},
        {nullptr, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // A JSON null is passed as a null pointer, the form auditDate() also accepts for a value
        // that is not there.
        EXPECT_EQ(auditDate(c.value.is_null() ? nullptr : &c.value), QString::fromUtf8(c.shown));
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(auditRowSubtitle(auditRow(R"({"created_at":"2026-03-07T22:15:00Z"})")),
              u"System record | 2026/03/07 22:15"_s);
}

TEST(AuditTexts, RecordFieldsAreLabelledAndTheirValuesReadableWithSecretsMasked) {
    ScopedLanguage arabic(u"ar"_s);
    // Seventeen fields go in and fifteen pairs come out: the empty phone and the null notes are
    // dropped, while 0 and false are real values and stay.
    const Json record = Json::parse(R"({"full_name":"Mona","phone":"","wallet_balance":0,"is_active":false,
        "hub_id":12,"id":"p1","role":"courier","updated_at":"2026-01-02T03:04:05Z","custom_field":"x",
        "notes":null,"password":"hunter2","api_key":"tk_live_1","otp_code":"123456","footprint":"wide",
        "settings":{"webhook_secret":"s3","color":"red"},"otp_enabled":true,"role_code":"finance"})");
    const QList<RecordPair> pairs = recordPairs(record);
    // The pairs keep the order of the record. Known keys get a label, others have their
    // underscores turned into spaces. Masking goes by whole words of the key: "footprint" contains
    // the letters "otp" but is shown, and "role_code" is shown while "otp_code" is masked. The
    // flag in "otp_enabled" reads as yes, and a secret inside a nested object is masked in place.
    const QList<RecordPair> expected{
        {u"الاسم"_s, u"Mona"_s},
        {u"رصيد المحفظة"_s, u"0"_s},
        {u"حالة الحساب"_s, u"لا"_s},
        {u"معرف الفرع"_s, u"مرجع داخلي"_s},
        {u"id"_s, u"مرجع داخلي"_s},
        {u"الصلاحية"_s, u"مندوب"_s},
        {u"تاريخ التحديث"_s, u"2026/01/02 03:04"_s},
        {u"custom field"_s, u"x"_s},
        {u"password"_s, u"••••••"_s},
        {u"api key"_s, u"••••••"_s},
        {u"otp code"_s, u"••••••"_s},
        {u"footprint"_s, u"wide"_s},
        {u"settings"_s, u"{\"webhook_secret\":\"••••••\",\"color\":\"red\"}"_s},
        {u"otp enabled"_s, u"نعم"_s},
        {u"role code"_s, u"finance"_s},
    };
    EXPECT_EQ(pairs, expected);
    // Masking reaches objects inside an array as well, while plain entries pass through.
    EXPECT_EQ(recordText(Json::parse(R"([{"token":"abc"},"plain"])")), u"[{\"token\":\"••••••\"},\"plain\"]"_s);
    // A lone text is shown without the quotes that its JSON form would have.
    EXPECT_EQ(recordText(Json("a change")), u"a change"_s);
    const Json empty = Json::object();
    const Json text = "x";
    EXPECT_FALSE(showsRecord(nullptr));
    // An empty object has nothing to show and counts the same as no record, whereas a plain text
    // does count as one.
    EXPECT_FALSE(showsRecord(&empty));
    EXPECT_TRUE(showsRecord(&text));
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(translateFieldValue(u"is_online"_s, Json(true)), u"Yes"_s);
    EXPECT_EQ(translateFieldKey(u"tax_id"_s), u"Tax card"_s);
    EXPECT_EQ(translateFieldValue(u"merchant_id"_s, Json("m1")), u"Internal reference"_s);
}

TEST(AuditTexts, PermissionsAreGroupedByRoleInTheOrderOfTheirFirstRow) {
    ScopedLanguage arabic(u"ar"_s);
    QList<Json> rows;
    // The second admin row comes after the courier's, to show that it joins the group already
    // begun and does not open another.
    for (const char* row : {R"({"role":"admin","permission":"users.manage","enabled":true})",
                            R"({"role":"courier","permission":"warehouse.scan","enabled":false})",
                            R"({"role":"admin","permission":"custom.key"})",
                            R"({"role":"finance","permission":"reports.view","enabled":"false"})"})
        rows << Json::parse(row);
    const QList<PermissionGroup> groups = groupRolePermissions(rows);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].role, u"admin"_s);
    EXPECT_EQ(groups[0].rows.size(), 2);
    EXPECT_EQ(groups[0].rows[1]["permission"], "custom.key");
    EXPECT_EQ(groups[1].role, u"courier"_s);
    EXPECT_EQ(roleLabel(groups[0].role), u"أدمن"_s);
    // "finance" has no label among the role names used here, so the role itself is shown.
    EXPECT_EQ(roleLabel(u"finance"_s), u"finance"_s);
    EXPECT_EQ(permissionCountText(2), u"2 صلاحية"_s);
    EXPECT_TRUE(permissionEnabled(groups[0].rows[1])) << "a row without \"enabled\" is on";
    EXPECT_FALSE(permissionEnabled(groups[1].rows[0]));
    EXPECT_TRUE(permissionEnabled(groups[2].rows[0])) << "only the flag false is off";
    EXPECT_EQ(permissionLabel(u"shipments.bulk_upload"_s), u"رفع الشحنات بالجملة (إكسيل)"_s);
    // A permission without a label shows its key, so a new one from the backend is still readable.
    EXPECT_EQ(permissionLabel(u"custom.key"_s), u"custom.key"_s);
}

TEST(AuditTexts, AccessEventsAreNamedColouredAndSayWhoFromWhere) {
    ScopedLanguage arabic(u"ar"_s);
    struct Case {
        const char* row;
        const char* label;
        const char* icon;
        quint32 colour;
    };
    // Events with no entry of their own, here "auth.mfa" and a row without a type, fall back to
    // the shield icon and blue; the first keeps its raw name and the second shows a dash. The
    // password reset label is English even though the language is Arabic.
    const Case cases[] = {
        {R"({"event_type":"login"})", "تسجيل دخول", "input", AppPalette::emerald500},
        {R"({"event_type":"logout"})", "تسجيل خروج", "logout", AppPalette::blue600},
        {R"({"event_type":"disabled"})", "تعطيل مستخدم", "block", AppPalette::red500},
        {R"({"event_type":"enabled"})", "تفعيل مستخدم", "check_circle", AppPalette::emerald500},
        {R"({"event_type":"password_reset"})", "Reset password", "password", AppPalette::amber500},
        {R"({"event_type":"auth.mfa"})", "auth.mfa", "shield", AppPalette::blue600},
        {"{}", "-", "shield", AppPalette::blue600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QString type = accessEventType(Json::parse(c.row));
        EXPECT_EQ(accessLabel(type), QString::fromUtf8(c.label));
        EXPECT_EQ(accessIcon(type), QString::fromUtf8(c.icon));
        EXPECT_EQ(accessColor(type), c.colour);
    }
    // Qt's text layout breaks the line at this character, so user and origin stand on two lines of
    // one label.
    const QChar separator(QChar::LineSeparator);
    EXPECT_EQ(accessSubtitle(Json::parse(R"({"profiles":{"full_name":"Mona"},"ip_address":"10.0.0.1",
        "user_agent":"Firefox"})")),
              u"المستخدم: Mona"_s + separator + u"IP: 10.0.0.1 | Firefox"_s);
    // Each missing part has its own filler: an unknown user, a dash for the address and a dash for
    // the browser.
    EXPECT_EQ(accessSubtitle(Json::object()), u"المستخدم: مستخدم مش معروف"_s + separator + u"IP: - | -"_s);
}
