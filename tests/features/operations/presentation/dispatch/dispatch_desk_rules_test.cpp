/*
 * Checks the decisions behind the dispatch desk and the texts it shows, without building a screen.
 * The first tests cover which branch a runsheet belongs to, which ticked rows may be dispatched
 * and which couriers the runsheet dialog offers. The last one covers the wording in English and
 * then in Arabic. Small builders supply shipments and couriers that differ only in the fields a
 * rule looks at.
 */
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "features/operations/presentation/dispatch/dispatch_desk_rules.h"
#include "features/operations/presentation/dispatch/dispatch_desk_texts.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The id also forms the tracking number, so id 1 reads AWB-1 in the text checks. The default
// status, processing, is one that may be dispatched.
Shipment deskShipment(const QString& id, std::optional<qint64> hub, ShipmentStatus status = ShipmentStatus::processing) {
    Shipment s;
    s.id = id;
    s.trackingNumber = u"AWB-"_s + id;
    s.customerName = u"Mona"_s;
    s.customerCity = u"Cairo"_s;
    s.currentHubId = hub;
    s.status = status;
    s.amountToCollect = 100;
    return s;
}

// The flag sets both isPrimary and the assignment function, so a courier made with false differs
// from a working one in two fields. The start lies a day back, so the assignment has already
// begun.
BranchCourierItem deskCourier(const QString& id, bool primary) {
    BranchCourierItem courier;
    courier.profileId = id;
    courier.fullName = u"Courier "_s + id;
    courier.isPrimary = primary;
    courier.startedAt = QDateTime::currentDateTime().addDays(-1);
    courier.assignmentFunction = primary ? BranchAssignmentFunction::operator_ : BranchAssignmentFunction::viewer;
    return courier;
}

// An absent list and an empty one both come out empty here, so callers have to check has_value()
// themselves.
QStringList choiceIds(const std::optional<QList<CourierChoice>>& choices) {
    QStringList list;
    for (const CourierChoice& choice : choices.value_or(QList<CourierChoice>())) list << choice.id;
    return list;
}

}  // namespace

TEST(DispatchDeskRules, ARunsheetTakesTheOneBranchOfItsShipments) {
    using K = RunsheetBranch::Kind;
    // Shipments without a hub do not count against the others: 3, none, 3 is still the one branch
    // 3. The hub id stays 0 unless exactly one branch is found.
    const struct {
        const char* name;
        QList<Shipment> rows;
        K kind;
        qint64 hub;
    } cases[] = {
        {"two of hub 3 and one without", {deskShipment(u"a"_s, 3), deskShipment(u"b"_s, std::nullopt), deskShipment(u"c"_s, 3)}, K::one, 3},
        {"hubs 3 and 4", {deskShipment(u"a"_s, 3), deskShipment(u"b"_s, 4)}, K::several, 0},
        {"no hub at all", {deskShipment(u"a"_s, std::nullopt), deskShipment(u"b"_s, std::nullopt)}, K::none, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunsheetBranch branch = runsheetBranchOf(c.rows);
        EXPECT_EQ(branch.kind, c.kind);
        EXPECT_EQ(branch.hubId, c.hub);
    }
}

TEST(DispatchDeskRules, OneUndispatchableTickBlocksBothActions) {
    const QList<Shipment> page{deskShipment(u"a"_s, 3), deskShipment(u"b"_s, 3, ShipmentStatus::delivered), deskShipment(u"c"_s, 3)};
    // The ids are given as c, b, gone, and the result is b, c: rows come in page order, and an id
    // that is not on the page is dropped. The size is asserted first because the next line indexes
    // the list.
    QList<Shipment> ticked = tickedRows(page, {u"c"_s, u"b"_s, u"gone"_s});
    ASSERT_EQ(ticked.size(), 2);
    EXPECT_EQ(ticked[0].id, u"b"_s);  // the page's order
    EXPECT_TRUE(hasUndispatchableRow(ticked));
    EXPECT_FALSE(mayDispatch(ticked));
    ticked = tickedRows(page, {u"c"_s});
    EXPECT_TRUE(mayDispatch(ticked));
    // An empty selection has no undispatchable row, yet it may not be dispatched either.
    EXPECT_FALSE(mayDispatch({}));
}

TEST(DispatchDeskRules, TheRunsheetDialogFallsBackToTheDirectory) {
    using Branch = AsyncValue<QList<BranchCourierItem>>;
    using Directory = AsyncValue<QList<CourierProfileSummary>>;
    const Directory directory = Directory::data({{u"d1"_s, u"Dina"_s, {}, {}}, {u"d2"_s, u"Adel"_s, {}, {}}});
    const Branch working = Branch::data({deskCourier(u"b1"_s, true), deskCourier(u"b2"_s, false)});
    const Branch idle = Branch::data({deskCourier(u"b2"_s, false)});
    // The branch's working couriers win as soon as they are known, even while the directory loads.
    // When the branch has none, fails or is still loading, the directory is offered. There is no
    // answer only when neither list has arrived.
    const struct {
        const char* name;
        Branch branch;
        Directory directory;
        std::optional<QStringList> offered;
    } cases[] = {
        {"the branch's working couriers", working, Directory::loading(), QStringList{u"b1"_s}},
        {"no working courier at the branch", idle, directory, QStringList{u"d1"_s, u"d2"_s}},
        {"the branch refused", Branch::error(std::make_exception_ptr(std::runtime_error("403"))), directory,
         QStringList{u"d1"_s, u"d2"_s}},
        {"the branch still loading", Branch::loading(), directory, QStringList{u"d1"_s, u"d2"_s}},
        {"both loading", Branch::loading(), Directory::loading(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choices = runsheetCourierChoices(c.branch, c.directory);
        ASSERT_EQ(choices.has_value(), c.offered.has_value());
        if (c.offered) EXPECT_EQ(choiceIds(choices), *c.offered);
    }
}

TEST(DispatchDeskTexts, RangeRowsAndRunsheets) {
    ScopedLanguage english(u"en"_s);
    // The arguments are the zero-based page, the page size, the rows shown and the total. Page 1
    // of 50 starts at 1 * 50 + 1 = 51, and the end follows the rows shown: 20 rows on page 2 end
    // at 120. With no rows the text is empty.
    EXPECT_EQ(dispatchPoolRangeText(0, 50, 0, 0), QString());
    EXPECT_EQ(dispatchPoolRangeText(1, 50, 50, 120), u"Showing 51–100 of 120"_s);
    EXPECT_EQ(dispatchPoolRangeText(2, 50, 20, 120), u"Showing 101–120 of 120"_s);
    EXPECT_EQ(dispatchPoolRowTitle(deskShipment(u"1"_s, 3)), u"AWB-1 · Mona"_s);
    const QString subtitle = dispatchPoolRowSubtitle(deskShipment(u"1"_s, 3));
    // Only the text around the amount is checked, which leaves the money format free to change.
    EXPECT_TRUE(subtitle.contains(u" | Cairo | COD "_s)) << subtitle.toStdString();
    EXPECT_FALSE(subtitle.contains(u"Cannot be dispatched"_s));
    EXPECT_TRUE(dispatchPoolRowSubtitle(deskShipment(u"1"_s, 3, ShipmentStatus::lost)).endsWith(u" | Cannot be dispatched"_s));
    // The percent sign in the name must survive: filling the title by chained QString::arg calls
    // could take %1 for a place marker and put another value there.
    const DispatchRunsheetSummary sheet{7, u"Omar %1"_s, 3, 0};
    EXPECT_EQ(dispatchRunsheetTitle(sheet), u"Runsheet #7 · Omar %1"_s);
    EXPECT_TRUE(dispatchRunsheetSubtitle(sheet).startsWith(u"3 shipments | COD "_s));
    EXPECT_EQ(dispatchPoolTotalText(120), u"Total: 120"_s);
    EXPECT_EQ(dispatchAssignTitle(3), u"Assign 3 shipments to courier"_s);
    EXPECT_EQ(dispatchRunsheetDialogTitle(3), u"Create Runsheet (3 shipments)"_s);
    EXPECT_TRUE(dispatchCollectionText(150).startsWith(u"Collection: "_s));
    EXPECT_EQ(dispatchNotDoneText(u"off duty"_s), u"Not done: off duty"_s);
    EXPECT_EQ(toggledText(u"No courier"_s, true), u"No courier ✓"_s);
    EXPECT_EQ(toggledText(u"No courier"_s, false), u"No courier"_s);
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(dispatchPoolRangeText(1, 50, 50, 120), u"عرض 51–100 من 120"_s);
    EXPECT_EQ(dispatchAssignTitle(3), u"تعيين 3 شحنة لمندوب"_s);
}
