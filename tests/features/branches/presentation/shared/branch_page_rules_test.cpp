/*
 * Checks the branch pages' display rules as plain functions, without showing a widget: card
 * columns by width, courier chips, counts and filters, the manager banner, counter faces, and
 * texts that take values. Most tests run a table of named cases, each traced by name or value so
 * that a failure tells which row broke. Small builders make a courier or a parity row in an
 * ordinary state, and a case changes just what it is about. Rules that depend on the time get one
 * shared moment passed in, which lets a boundary be hit exactly. Texts come out in Arabic unless a
 * ScopedLanguage is in force.
 */
#include "core/theme/app_palette.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/presentation/assignments/branch_assignment_texts.h"
#include "features/branches/presentation/couriers/branch_courier_dialog_texts.h"
#include "features/branches/presentation/couriers/branch_courier_texts.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/shared/branch_manager_banner.h"
#include "features/branches/presentation/workspace/branch_overview_texts.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Taken once for all the tests here. Reading the clock again in a test would move it past an end
// or start meant to lie exactly on it.
const QDateTime ruleNow = QDateTime::currentDateTime();

// Gives a courier whose membership is in force: begun three days ago, without an end and with no
// disabled date. The name doubles as the id, so filter results can be compared as names.
BranchCourierItem courier(const char* name, bool primary, const char* function = "operator") {
    BranchCourierItem item;
    item.id = QString::fromLatin1(name);
    item.fullName = QString::fromLatin1(name);
    item.isPrimary = primary;
    // The function goes through the parser for server values, so the cases are written with the
    // strings the server sends.
    item.assignmentFunction = branchAssignmentFunctionFromServer(QString::fromLatin1(function));
    item.startedAt = ruleNow.addDays(-3);
    return item;
}

// Fills in the status and the role; the other fields, the membership flag among them, keep their
// defaults.
BranchManagerParity parity(const char* status, std::optional<QString> role = std::nullopt) {
    BranchManagerParity row;
    row.parityStatus = QString::fromLatin1(status);
    row.managerRole = std::move(role);
    return row;
}

}  // namespace

TEST(BranchCardRules, EachPageArrangesItsCardsByTheWidthItIsOffered) {
    const struct {
        const char* name;
        // A function pointer, so the rules of four pages run through one loop.
        CardColumns (*rule)(int);
        int width;
        // In order: columns, horizontal gap, vertical gap. Columns and gaps need not change
        // together: the overview widens its gaps to 16 at 960 but keeps two columns until 1200,
        // where it takes three.
        CardColumns expected;
    } cases[] = {
        {"overview narrow", overviewCounterColumns, 599, {1, 12, 12}},
        {"overview 600", overviewCounterColumns, 600, {2, 12, 12}},
        {"overview 959", overviewCounterColumns, 959, {2, 12, 12}},
        {"overview 960", overviewCounterColumns, 960, {2, 16, 16}},
        {"overview 1199", overviewCounterColumns, 1199, {2, 16, 16}},
        {"overview 1200", overviewCounterColumns, 1200, {3, 16, 16}},
        {"directory 599", directoryCardColumns, 599, {1, 12, 12}},
        {"directory 600", directoryCardColumns, 600, {2, 12, 12}},
        {"directory 960", directoryCardColumns, 960, {3, 12, 12}},
        {"directory 1279", directoryCardColumns, 1279, {3, 12, 12}},
        {"directory 1280", directoryCardColumns, 1280, {4, 12, 12}},
        {"staff 599", staffCardColumns, 599, {1, 8, 12}},
        {"staff 600", staffCardColumns, 600, {2, 8, 12}},
        {"staff 999", staffCardColumns, 999, {2, 8, 12}},
        {"staff 1000", staffCardColumns, 1000, {3, 8, 12}},
        {"couriers 1099", courierCardColumns, 1099, {1, 12, 12}},
        {"couriers 1100", courierCardColumns, 1100, {2, 12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CardColumns got = c.rule(c.width);
        EXPECT_EQ(got.columns, c.expected.columns);
        EXPECT_EQ(got.horizontalGap, c.expected.horizontalGap);
        EXPECT_EQ(got.verticalGap, c.expected.verticalGap);
    }
    EXPECT_TRUE(isCompactAssignmentCard(599));
    EXPECT_FALSE(isCompactAssignmentCard(600)) << "exactly 600 is the wide form";
}

TEST(BranchCardRules, ACourierCardsChipIsTheFirstStateThatApplies) {
    // Both states hold at once, so the disabled label shows that the account is looked at before
    // the end of the membership.
    BranchCourierItem disabledEnded = courier("a", true);
    disabledEnded.disabledAt = ruleNow.addDays(-1);
    disabledEnded.endedAt = ruleNow.addDays(-1);
    BranchCourierItem ended = courier("b", true);
    // An end equal to the present moment already counts as over.
    ended.endedAt = ruleNow;
    BranchCourierItem future = courier("c", true);
    // One minute ahead is enough for the membership not to be in force, and the chip then reads
    // the same as for an ended one.
    future.startedAt = ruleNow.addSecs(60);
    // A helper as well, so the case also shows that an inactive profile outranks the helper chip.
    BranchCourierItem inactiveProfile = courier("d", false, "helper");
    inactiveProfile.isProfileActive = false;
    // Once the account and the dates are in order, the primary chip needs both the flag and the
    // operator function, and the helper chip needs the helper function without the flag. Any other
    // mix, such as a primary viewer or a primary helper, falls to the secondary chip.
    const struct {
        const char* name;
        BranchCourierItem item;
        const char* label;
        quint32 tone;
    } cases[] = {
        {"a disabled account, also ended", disabledEnded, "حساب معطل", AppPalette::red500},
        {"an inactive profile", inactiveProfile, "حساب معطل", AppPalette::red500},
        {"an end exactly ruleNow", ended, "عضوية منتهية", AppPalette::slate500},
        {"not started yet", future, "عضوية منتهية", AppPalette::slate500},
        {"primary", courier("e", true), "أساسي", AppPalette::emerald500},
        {"helper", courier("f", false, "helper"), "مساعد مؤقت", AppPalette::amber700},
        {"primary viewer", courier("g", true, "viewer"), "ثانوي", AppPalette::slate500},
        {"secondary operator", courier("h", false), "ثانوي", AppPalette::slate500},
        {"primary helper", courier("i", true, "helper"), "ثانوي", AppPalette::slate500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(courierStatusChip(c.item, ruleNow), (CourierStatusChip{QString::fromUtf8(c.label), c.tone}));
    }
}

TEST(BranchCardRules, CouriersCountOnceAndTheDisabledFilterKeepsMoreThanItsCount) {
    BranchCourierItem off = courier("off", true);
    off.disabledAt = ruleNow.addDays(-1);
    // The account is enabled and just the membership is over, which is where the count and the
    // filter for disabled couriers part.
    BranchCourierItem ended = courier("ended", true);
    ended.endedAt = ruleNow.addDays(-1);
    BranchCourierItem named = courier("Mona Adel", true);
    named.phone = u"0100 555"_s;
    named.courierCode = u"CR-77"_s;
    const QList<BranchCourierItem> all{named, courier("helper", false, "helper"), courier("viewer", true, "viewer"), off,
                                       ended};
    // Five in all, then one each: Mona Adel is the primary, helper the helper and off the disabled
    // one. The viewer and the ended membership add to the total alone.
    EXPECT_EQ(countBranchCouriers(all, ruleNow), (BranchCourierCounts{5, 1, 1, 1}));

    // The disabled filter keeps two couriers where the count above says one, as it also takes a
    // membership that has ended. A typed text is trimmed and compared without regard to case
    // against name, phone and code: cr-7 finds CR-77. It narrows what the filter keeps, so mona
    // under helper finds nobody.
    const struct {
        const char* name;
        BranchCourierFilterType filter;
        const char* typed;
        QStringList kept;
    } cases[] = {
        {"all", BranchCourierFilterType::all, "", {u"Mona Adel"_s, u"helper"_s, u"viewer"_s, u"off"_s, u"ended"_s}},
        {"primary", BranchCourierFilterType::primary, "", {u"Mona Adel"_s}},
        {"helper", BranchCourierFilterType::helper, "", {u"helper"_s}},
        {"disabled: accounts and memberships not in force", BranchCourierFilterType::disabled, "", {u"off"_s, u"ended"_s}},
        {"blanks are no search", BranchCourierFilterType::all, "   ",
         {u"Mona Adel"_s, u"helper"_s, u"viewer"_s, u"off"_s, u"ended"_s}},
        {"by name, any case", BranchCourierFilterType::all, " mONA ", {u"Mona Adel"_s}},
        {"by phone", BranchCourierFilterType::all, "555", {u"Mona Adel"_s}},
        {"by code", BranchCourierFilterType::all, "cr-7", {u"Mona Adel"_s}},
        {"search within the filter", BranchCourierFilterType::helper, "mona", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList kept;
        // The typed text is turned into a query once, outside the loop over the couriers, and
        // keepsCourier expects that form.
        const QString query = branchCourierSearchQuery(QString::fromUtf8(c.typed));
        for (const BranchCourierItem& item : all)
            if (keepsCourier(item, c.filter, query, ruleNow)) kept << item.fullName;
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(BranchCardRules, TheManagerBannerFollowsTheParityStatusThenWhetherAManagerIsAssigned) {
    // Without a row the status is made from whether a manager is assigned. With MATCHED the
    // headline follows the row even when no manager is assigned, yet the chip still says vacant.
    // With UNKNOWN the headline, tone and chip follow the assignment. A role mismatch names the
    // role in brackets, or says it is unspecified when there is none.
    const struct {
        const char* name;
        std::optional<BranchManagerParity> parity;
        bool assigned;
        const char* status;
        const char* headline;
        const char* detail;
        quint32 tone;
        const char* chip;
    } cases[] = {
        {"assigned, no row", std::nullopt, true, "ASSIGNED", "المدير الرسمي: مسند", "حالة المطابقة: ASSIGNED",
         AppPalette::sky500, "تنبيه"},
        {"vacant, no row", std::nullopt, false, "VACANT", "الفرع شاغر (بدون مدير رسمي)",
         "مفيش مدير رسمي للفرع. تقدر تعينه من التعيينات.", AppPalette::amber500, "شاغر"},
        {"matched", parity("MATCHED"), true, "MATCHED", "المدير الرسمي: مسند ومطابق للسياسة",
         "تم التحقق من إسناد المدير الرسمي ومطابقة العضوية التشغيلية النشطة للفرع.", AppPalette::emerald500, "مطابق"},
        {"matched row, no manager id", parity("MATCHED"), false, "MATCHED", "المدير الرسمي: مسند ومطابق للسياسة",
         "تم التحقق من إسناد المدير الرسمي ومطابقة العضوية التشغيلية النشطة للفرع.", AppPalette::emerald500, "شاغر"},
        {"unknown", parity("UNKNOWN"), true, "UNKNOWN", "المدير الرسمي: مسند", "حالة المطابقة: UNKNOWN",
         AppPalette::sky500, "تنبيه"},
        {"unknown, vacant", parity("UNKNOWN"), false, "UNKNOWN", "الفرع شاغر", "حالة المطابقة: UNKNOWN",
         AppPalette::amber500, "شاغر"},
        {"role mismatch without a role", parity("ROLE_MISMATCH"), true, "ROLE_MISMATCH",
         "تنبيه: عدم تطابق الدور الوظيفي للمدير", "الدور الوظيفي للمستخدم المسند كمدير ليس hub_manager (غير محدد).",
         AppPalette::amber500, "تنبيه"},
        {"role mismatch", parity("ROLE_MISMATCH", u"operation"_s), true, "ROLE_MISMATCH",
         "تنبيه: عدم تطابق الدور الوظيفي للمدير", "الدور الوظيفي للمستخدم المسند كمدير ليس hub_manager (operation).",
         AppPalette::amber500, "تنبيه"},
        {"cross company", parity("CROSS_COMPANY"), true, "CROSS_COMPANY", "تنبيه: المدير مسجل في شركة أخرى",
         "تعارض في سجلات الشركة بين الفرع وحساب المدير.", AppPalette::red500, "تنبيه"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BranchManagerBanner banner = branchManagerBanner(c.parity, c.assigned);
        EXPECT_EQ(banner.status, QString::fromLatin1(c.status));
        // The Arabic literals have to be decoded as UTF-8; Latin-1 does for the status, which is
        // plain ASCII.
        EXPECT_EQ(banner.headline, QString::fromUtf8(c.headline));
        EXPECT_EQ(banner.detail, QString::fromUtf8(c.detail));
        EXPECT_EQ(banner.tone, c.tone);
        EXPECT_EQ(banner.chip, QString::fromUtf8(c.chip));
    }
    // With no parity row an assigned manager's membership is given as not recorded, while a vacant
    // branch gets a dash. The flag is true for the vacant one.
    EXPECT_EQ(overviewManagerRows(std::nullopt, true),
              (OverviewManagerRows{u"مسند رسميا"_s, false, u"مسند"_s, u"غير مسجلة"_s}));
    EXPECT_EQ(overviewManagerRows(std::nullopt, false),
              (OverviewManagerRows{u"شاغر (بدون مدير رسمي)"_s, true, u"شاغر"_s, u"—"_s}));
    BranchManagerParity member = parity("MATCHED");
    // Set by hand, since a MATCHED status does not fill this flag in.
    member.hasManagerMembership = true;
    EXPECT_EQ(overviewManagerRows(member, true).membership, u"عضوية مدير نشطة"_s);
}

TEST(BranchCardRules, ACounterShowsItsValueARefusalOrAFailureEachWithItsBadge) {
    using Badge = CounterFace::Badge;
    // The first number becomes the value, and the other two make up the foot line: 3 primary and 2
    // helpers.
    EXPECT_EQ(counterFace(MetricResult<CourierStats>(MetricSuccess<CourierStats>{{5, 3, 2}})),
              (CounterFace{u"5"_s, Badge::none, u"3 أساسي · 2 مساعد"_s}));
    // With no figures to break down, the foot falls back to a general description of the counter.
    // A failure shows a dash, a refusal its own words, so the two can be told apart even without
    // the badge.
    EXPECT_EQ(counterFace(MetricResult<StaffStats>(MetricFailure{})),
              (CounterFace{u"—"_s, Badge::failed, u"طاقم العمليات المحلي بالفرع"_s}));
    EXPECT_EQ(counterFace(MetricResult<CourierStats>(MetricPermissionDenied{})),
              (CounterFace{u"غير متاح"_s, Badge::restricted, u"عضويات مناديب فعالة بالفرع"_s}));
    // A bare number has no breakdown of its own, so the caller supplies the foot.
    EXPECT_EQ(counterFace(MetricResult<qint64>(MetricSuccess<qint64>{7}), u"foot"_s),
              (CounterFace{u"7"_s, Badge::none, u"foot"_s}));
}

TEST(BranchCardRules, TheDirectoryCardsManagerLineAndMembershipChip) {
    ScopedLanguage english(u"en"_s);
    BranchDirectoryEntry entry;
    entry.hub.managerId = u"m1"_s;
    // The manager id is asked first: without one, or with an empty one, the line warns even beside
    // a MATCHED row. With an id, a missing row is no reason to warn, but an UNKNOWN row is.
    const struct {
        const char* name;
        std::optional<QString> managerId;
        std::optional<BranchManagerParity> parity;
        DirectoryManagerLine line;
    } cases[] = {
        {"no manager id, whatever the row", std::nullopt, parity("MATCHED"), {u"No Official Manager"_s, true}},
        {"an empty manager id", u""_s, std::nullopt, {u"No Official Manager"_s, true}},
        {"a manager without a row", u"m1"_s, std::nullopt, {u"Official Manager Assigned"_s, false}},
        {"matched", u"m1"_s, parity("MATCHED"), {u"Official Manager Assigned"_s, false}},
        {"unknown", u"m1"_s, parity("UNKNOWN"), {u"Warning: Manager assignment mismatch"_s, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        entry.hub.managerId = c.managerId;
        entry.managerParity = c.parity;
        EXPECT_EQ(directoryManagerLine(entry), c.line);
    }
    // The entry has no membership yet, and so gets no chip at all.
    EXPECT_EQ(directoryMembershipChip(entry), std::nullopt);
    // Left at its defaults, which are enough for the primary chip; changing nothing but the
    // function to helper then turns it into the support chip.
    BranchMembership membership;
    entry.membership = membership;
    EXPECT_EQ(directoryMembershipChip(entry), u"Primary Branch"_s);
    entry.membership->assignmentFunction = BranchAssignmentFunction::helper;
    EXPECT_EQ(directoryMembershipChip(entry), u"Temporary Support"_s);
}

TEST(BranchPageTexts, TextsThatTakeValuesInBothLanguages) {
    Hub hub;
    hub.city = u"Cairo"_s;
    hub.managerId = u"m1"_s;
    // An empty address is treated like none, so Cairo is not followed by a dot and a blank. The
    // manager part depends on the parity row: absent it says assigned, matched it adds the policy,
    // and NO_MEMBERSHIP becomes a warning.
    const struct {
        const char* language;
        std::optional<QString> address;
        std::optional<BranchManagerParity> parity;
        const char* subtitle;
    } subtitles[] = {
        {"en", std::nullopt, std::nullopt, "Cairo  |  Manager: Assigned"},
        {"en", u"Abbas St"_s, parity("MATCHED"), "Cairo · Abbas St  |  Official Manager: Assigned & policy-aligned"},
        {"ar", u""_s, parity("NO_MEMBERSHIP"), "Cairo  |  تنبيه: عدم تطابق في إسناد المدير"},
    };
    for (const auto& c : subtitles) {
        SCOPED_TRACE(c.subtitle);
        // Lives for one round of the loop, so each case sets its own language.
        ScopedLanguage language(QString::fromLatin1(c.language));
        hub.address = c.address;
        EXPECT_EQ(branchWorkspaceSubtitle(hub, c.parity), QString::fromUtf8(c.subtitle));
    }
    // Without a manager id the subtitle says vacant, although the row passed in is MATCHED.
    hub.managerId.reset();
    EXPECT_EQ(branchWorkspaceSubtitle(hub, parity("MATCHED")), u"Cairo  |  بدون مدير رسمي (شاغر)"_s);
    EXPECT_EQ(branchTabNotFoundLine(u"Overview"_s), u"التبويب \"Overview\" مش موجود أو لسه متفعلش."_s);
    EXPECT_EQ(branchDirectorySubtitle(3), u"الفروع والفريق · 3 فرع"_s);
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(branchTabNotFoundLine(u"settings"_s), u"The requested tab \"settings\" does not exist or is not yet enabled."_s);
        // One branch takes the singular and zero the plural. An absent count, unlike zero, leaves
        // the number out altogether.
        EXPECT_EQ(branchDirectorySubtitle(1), u"Branches & Staff · 1 branch"_s);
        EXPECT_EQ(branchDirectorySubtitle(0), u"Branches & Staff · 0 branches"_s);
        EXPECT_EQ(branchDirectorySubtitle(std::nullopt), u"Branches & Staff"_s);
        EXPECT_EQ(branchDirectoryNoMatchTitle(u"giza"_s), u"No branches match \"giza\""_s);
    }
    // The second argument tells whether more candidates follow, which is the part added after the
    // page number.
    EXPECT_EQ(candidatePageText(2, true), u"صفحة 2، وفيه كمان"_s);
    EXPECT_EQ(candidatePageText(1, false), u"صفحة 1"_s);
    const QDateTime start(QDate(2025, 3, 1), QTime(9, 0));
    EXPECT_EQ(helpPeriodText(start, start.addDays(7)), u"2025-03-01  إلى  2025-03-08"_s);
    EXPECT_EQ(moveWorkloadLine(1, 0), u"شيتات مفتوحة: 1 | شحنات في التوصيل: 0"_s);
    // The order is open runsheets, then shipments in delivery. The warning is worded the same way
    // when one of them is zero.
    EXPECT_EQ(courierCustodyWarning({0, 4}),
              u"تنبيه: لدى المندوب عهدة نشطة (0 شيت مفتوح، 4 شحنة في التوصيل). النقل ممكن يترفض لو العهدة متقفلتش الأول."_s);
    EXPECT_EQ(courierHelpFirstDay(QDateTime(QDate(2025, 3, 1), QTime(23, 30))), QDate(2025, 3, 2))
        << "opened at 23:30, an hour on is the next day";
    // The end is the last second of the chosen day, so help lasts through 9 March instead of
    // stopping as it begins.
    EXPECT_EQ(courierHelpEndOf(QDate(2025, 3, 9)), QDateTime(QDate(2025, 3, 9), QTime(23, 59, 59)));

    BranchCourierItem helper = courier("h", false, "helper");
    EXPECT_EQ(courierHelpPeriodText(helper, ruleNow), std::nullopt) << "a helper without an end has no band";
    helper.startedAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0));
    // Counted from ruleNow so the end is still ahead whenever the test runs. The expected text is
    // formatted from the same date, while the start can be a fixed day.
    helper.endedAt = ruleNow.addDays(3);
    helper.reason = u"peak"_s;
    EXPECT_EQ(courierHelpPeriodText(helper, ruleNow),
              u"فترة المساعدة: من 2025/03/01 حتى "_s + ruleNow.addDays(3).date().toString(u"yyyy/MM/dd"_s) + u" · peak"_s);
}

TEST(BranchPageTexts, ARosterPagerStaysWhileSeveralPagesOrAPageBeyondTheFirst) {
    // With 20 to a page, 20 entries need no pager and 21 do. Beyond the first page it stays even
    // when the entries would fit on one, as with 20 entries on page 3 or none on page 2, so there
    // is still a way back.
    const struct {
        qint64 total;
        qint64 page;
        bool shown;
    } cases[] = {{0, 1, false}, {20, 1, false}, {21, 1, true}, {21, 2, true}, {0, 2, true}, {20, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(u"total %1, page %2"_s.arg(c.total).arg(c.page).toStdString());
        EXPECT_EQ(showsAssignmentPager(c.total, c.page), c.shown);
    }
}
