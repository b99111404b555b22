/*
 * Checks what the branch overview tab displays for a given hub, an optional parity row and a set
 * of counters. The fixture signs in an admin and replaces the stats provider with a coroutine that
 * counts its runs and either throws or returns one fixed set of mixed outcomes. The tab is then
 * shown, and the helpers look up its widgets by key under page_. Counters arrive asynchronously,
 * so tests wait for the counters widget before reading them, while the manager card is read
 * straight after opening.
 */
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/workspace/branch_overview_tab.h"

using namespace tarvo;

namespace {

// Covers a success, a failure, a denial and a success of zero in one value. The couriers triple
// {5, 3, 2} surfaces as the value "5" with the footnote "3 home · 2 helpers".
const BranchOverviewData mixedCounters{
    .couriers = MetricSuccess<CourierStats>{{5, 3, 2}},
    .staff = MetricFailure{},
    .custodyShipments = MetricPermissionDenied{},
    .activeRunsheets = MetricSuccess<qint64>{4},
    .incomingTransfers = MetricSuccess<qint64>{0},
};

class BranchOverviewTabTest : public BranchScreenTest {
protected:
    // Raised before the override can throw, so failed reads count as well.
    int counterReads = 0;
    // Looked at on each provider run, so a test can change it between a failed read and its retry
    // without reopening the tab.
    bool failCounters = false;

    // Code and address stay unset here; the manager card test relies on that when it expects no
    // row for either.
    Hub hub(bool withManager) {
        Hub branch;
        branch.id = 12;
        branch.name = u"Nasr City"_s;
        branch.city = u"Cairo"_s;
        if (withManager) branch.managerId = u"m1"_s;
        return branch;
    }
    // The override captures the fixture by pointer and reads its fields at run time, not when the
    // tab is opened. A test may call this repeatedly; every call signs in again and shows a new
    // tab.
    BranchOverviewTab& open(Hub branch, std::optional<BranchManagerParity> parity = std::nullopt) {
        signInAs(branchUser(UserRole::admin),
                 {branchOverviewStatsProvider.overrideWith([this](Ref&, const qint64&) -> QCoro::Task<BranchOverviewData> {
                     ++counterReads;
                     if (failCounters) throw std::runtime_error("refused");
                     co_return mixedCounters;
                 })});
        return show(new BranchOverviewTab(std::move(branch), std::move(parity)));
    }
    QString text(const QString& key) const { return findByKey<ThemedText>(page_.get(), key)->text(); }
    QString value(const QString& key) const {
        return findByKey<AppInfoRow>(page_.get(), key)->valueText()->text();
    }
};

}  // namespace

TEST_F(BranchOverviewTabTest, EachCounterShowsItsOwnOutcome) {
    open(hub(true));
    ASSERT_TRUE(waitUntil([&] { return page_->findChild<QWidget*>(u"branch-overview-counters"_s) != nullptr; }));
    // Rows follow the card numbers, not the field order of the data: card 1 is the denied
    // custodyShipments and card 3 the failed staff counter. Card 5 pins that a successful zero
    // reads "0" and is not mistaken for the dash of a failure.
    const struct {
        int card;
        const char* value;
        const char* badge;  // none when empty
        const char* footnote;
    } cards[] = {
        {1, "Not available", "Restricted access", "Active shipments (finished ones excluded)"},
        {2, "5", "", "3 home · 2 helpers"},
        {3, "—", "The data did not load", "The branch's local operations staff"},
        {4, "4", "", "Runsheets with couriers now"},
        {5, "0", "", "Manifests on their way to the branch"},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        const QString key = u"branch-overview-counter-%1"_s.arg(c.card);
        EXPECT_EQ(text(key + u"-value"_s), QString::fromUtf8(c.value));
        EXPECT_EQ(text(key + u"-footnote"_s), QString::fromUtf8(c.footnote));
        // Searched as a list because a missing badge is a valid result. The null QString used then
        // equals the empty expected text, since Qt compares null and empty strings as equal.
        const QList<AppStatusChip*> badge = page_->findChildren<AppStatusChip*>(key + u"-badge"_s);
        EXPECT_EQ(badge.isEmpty() ? QString() : badge.first()->label(), QString::fromUtf8(c.badge));
    }
}

// The third case sets the two sources against each other: the MATCHED row decides the headline and
// the parity line, while the chip, the state and the absent manager id line still follow the
// vacant hub.
TEST_F(BranchOverviewTabTest, TheManagerCardFollowsTheHubAndItsParityRow) {
    const struct {
        const char* name;
        bool withManager;
        std::optional<BranchManagerParity> parity;
        const char* headline;
        const char* chip;
        const char* state;
        const char* parityRow;
        const char* membership;
        bool managerIdLine;
    } cases[] = {
        {"a manager without a row", true, std::nullopt, "Official manager: assigned", "Warning", "Officially assigned",
         "Assigned", "Not recorded", true},
        {"vacant", false, std::nullopt, "The branch is vacant (no official manager)", "Vacant",
         "Vacant (no official manager)", "Vacant", "—", false},
        {"matched row on a vacant hub", false, BranchManagerParity{.parityStatus = u"MATCHED"_s},
         "Official manager: assigned and compliant", "Vacant", "Vacant (no official manager)", "MATCHED", "—", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is awaited after this call, so the card has to be complete from the constructor
        // arguments alone, without the counters.
        open(hub(c.withManager), c.parity);
        EXPECT_EQ(text(u"branch-overview-banner-headline"_s), QString::fromUtf8(c.headline));
        EXPECT_EQ(findByKey<AppStatusChip>(page_.get(), u"branch-overview-manager-chip"_s)->label(), QString::fromUtf8(c.chip));
        EXPECT_EQ(value(u"branch-overview-manager-state"_s), QString::fromUtf8(c.state));
        EXPECT_EQ(value(u"branch-overview-parity"_s), QString::fromUtf8(c.parityRow));
        EXPECT_EQ(value(u"branch-overview-membership"_s), QString::fromUtf8(c.membership));
        EXPECT_EQ(!page_->findChildren<QWidget*>(u"branch-overview-manager-id"_s).isEmpty(), c.managerIdLine);
        EXPECT_TRUE(page_->findChildren<QWidget*>(u"branch-overview-code"_s).isEmpty()) << "no code, no row";
        EXPECT_TRUE(page_->findChildren<QWidget*>(u"branch-overview-address"_s).isEmpty());
        EXPECT_EQ(value(u"branch-overview-id"_s), u"#12"_s);
    }
}

TEST_F(BranchOverviewTabTest, TheRefreshReadsTheCountersAgainAndAFailureIsTheTabsOwnErrorView) {
    failCounters = true;
    open(hub(true));
    QWidget* error = nullptr;
    // The predicate also stores the widget it finds, and it asks for visibility because a view
    // that exists but is hidden would not count as shown.
    ASSERT_TRUE(waitUntil([&] { return (error = page_->findChild<QWidget*>(u"branch-overview-error"_s)) && error->isVisible(); }));
    EXPECT_EQ(errorTitle(error), u"An error occurred while loading the operational indicators"_s);
    EXPECT_EQ(errorMessage(error), u"The branch figures did not load"_s);
    // Has to change before the retry click, or the second read would fail like the first.
    failCounters = false;
    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return page_->findChild<QWidget*>(u"branch-overview-counters"_s) != nullptr; }));
    // One failed read plus one retry makes two; the refresh below brings the third.
    EXPECT_EQ(counterReads, 2);
    click(page_.get(), u"branch-overview-refresh"_s);
    EXPECT_TRUE(waitUntil([&] { return counterReads == 3; }));
}

TEST_F(BranchOverviewTabTest, GalleryImages) {
    galleryOf(u"branch_overview"_s, [&]() -> QWidget* {
        Hub branch = hub(true);
        // With code and address filled in, the image can include the rows that the other tests
        // leave out.
        branch.code = u"NC-12"_s;
        branch.address = u"12 Abbas El Akkad St"_s;
        BranchOverviewTab& tab = open(branch, BranchManagerParity{.parityStatus = u"ROLE_MISMATCH"_s});
        tab.resize(1100, 1300);
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot be used in
        // a lambda that returns a widget.
        EXPECT_TRUE(waitUntil([&] { return page_->findChild<QWidget*>(u"branch-overview-counters"_s) != nullptr; }));
        // Lets events still queued after the resize and the arrival of the counters run before the
        // widget is handed over.
        QCoreApplication::processEvents();
        return &tab;
    });
}
