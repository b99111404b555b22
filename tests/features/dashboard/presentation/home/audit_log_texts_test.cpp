/*
 * Checks the words and looks the audit log gives to raw backend rows: action label with colour and
 * icon, table name, record line and timestamp. The first test feeds parsed JSON rows to the text
 * functions in English, then asks again in Arabic. The second turns timestamps into local time,
 * which depends on the process's time zone, so it sets TZ itself and puts the old value back at
 * the end.
 */
#include "features/dashboard/presentation/home/audit_log_texts.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <ctime>

using namespace tarvo;

TEST(AuditLogTexts, ActionsTablesAndRecordsInWords) {
    ScopedLanguage english(u"en"_s);
    // Action names match by exact case: "INSERT" becomes "Create", while "insert" keeps its own
    // text and gets the blue search look of an unknown action. A record_id of "-" counts as no
    // record, but 9 gives the linked-record text.
    const struct {
        const char* row;
        const char* label;
        quint32 colour;
        const char* icon;
        const char* table;
        const char* record;
    } cases[] = {
        {R"({"action":"INSERT","table_name":"public.zones","new_data":{"name":"Giza"}})", "Create", 0xFF10B981, "add_circle",
         "Shipping Zones", "Zone: Giza"},
        {R"({"action":"UPDATE","table_name":"shipments","new_data":{"tracking_number":"X1"}})", "Update", 0xFFF59E0B,
         "edit_note", "Shipments", "AWB: X1"},
        {R"({"event":"DELETE","auditable_type":"profiles","new_data":{"full_name":"Mona"},"record_id":"7"})", "Delete",
         0xFFEF4444, "delete", "Users", "Linked system audit record"},
        {R"({"action":"insert","table_name":"profiles","new_data":{"full_name":"Mona"}})", "insert", 0xFF2563EB, "search",
         "Users", "Name: Mona"},
        {R"({"table_name":"shipments","record_id":"-"})", "System Event", 0xFF2563EB, "search", "Shipments", "System record"},
        {R"({"table_name":"warehouse_bins","record_id":9})", "System Event", 0xFF2563EB, "search", "warehouse_bins",
         "Linked system audit record"},
        {R"({})", "System Event", 0xFF2563EB, "search", "System", "System record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const Json row = Json::parse(c.row);
        const AuditActionLook look = auditActionLook(row);
        EXPECT_EQ(look.label, QString::fromLatin1(c.label));
        EXPECT_EQ(look.colour, c.colour);
        EXPECT_EQ(look.icon, QString::fromLatin1(c.icon));
        EXPECT_EQ(auditTableOf(row), QString::fromLatin1(c.table));
        EXPECT_EQ(readableAuditRecord(row), QString::fromLatin1(c.record));
    }
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(readableAuditRecord(Json::parse(R"({"table_name":"shipments","new_data":{"tracking_number":"X1"}})")),
              u"بوليصة: X1"_s);
    EXPECT_EQ(readableTableName(u"public.zones"_s), u"المناطق"_s);
}

TEST(AuditLogTexts, TimesInLocalTimeAndOtherTextAsItIs) {
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "Africa/Cairo");  // UTC+2 in March
    tzset();
    EXPECT_EQ(formatAuditTimestamp(u"2025-03-01T08:05:00Z"_s), u"10:05 2025-03-01"_s);
    // A time without a zone is taken as local, so 03:04 stays 03:04, and the year 0950 loses its
    // leading zero.
    EXPECT_EQ(formatAuditTimestamp(u"0950-01-02T03:04:00"_s), u"03:04 950-01-02"_s);
    EXPECT_EQ(formatAuditTimestamp(u"yesterday"_s), u"yesterday"_s);
    EXPECT_EQ(formatAuditTimestamp(QString()), QString());
    if (hadZone)
        qputenv("TZ", savedZone);
    else
        qunsetenv("TZ");
    // The C library keeps the zone it last read, so without this call later tests would still run
    // on Cairo time.
    tzset();
}
