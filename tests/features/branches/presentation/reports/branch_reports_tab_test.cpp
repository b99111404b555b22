/*
 * Shows the reports tab of one hub over overridden providers and checks what its two sections
 * display, how they lay out and when they read. The snapshot provider raises a counter and the
 * period provider logs the preset it was asked for, so a test can tell which section a click
 * reloaded. Tests that need a failing snapshot set the flag before open(), which signs in, shows
 * the tab and waits for the first read of both sections. Widgets are then found by key under the
 * shown page.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_reports_providers.h"
#include "features/branches/presentation/reports/branch_reports_tab.h"
#include "features/branches/presentation/reports/branch_reports_texts.h"

using namespace tarvo;

namespace {

// The reports tab of hub 7 over fixed counts, counting the reads of each section.
class BranchReportsTabTest : public BranchScreenTest {
protected:
    std::shared_ptr<int> snapshotReads = std::make_shared<int>(0);
    // Holds the preset of each period read, so its size counts the reads and its last entry names
    // the period asked for most recently.
    std::shared_ptr<QList<BranchReportsDatePreset>> periodReads = std::make_shared<QList<BranchReportsDatePreset>>();
    // Looked at when the provider runs, not when it is overridden, so clearing it after open()
    // lets a retry succeed.
    bool snapshotFails = false;

    BranchReportsTab& open(QSize size = {1100, 1400}) {
        signInAs(branchUser(UserRole::admin),
                 {branchReportsSnapshotProvider.overrideWith(
                      [this](Ref&, const qint64&) -> QCoro::Task<BranchReportsSnapshotData> {
                          ++*snapshotReads;
                          if (snapshotFails) throw std::runtime_error("snapshot down");
                          // The results are matched to the cards by position: the failure goes to
                          // now-1, 12 to now-2, 0 to now-3 and the refusal to now-4.
                          BranchReportsSnapshotData data{MetricFailure{},          MetricSuccess<qint64>{12},
                                                         MetricSuccess<qint64>{0}, MetricPermissionDenied{},
                                                         MetricSuccess<qint64>{4}, MetricSuccess<qint64>{1},
                                                         MetricSuccess<qint64>{2}};
                          co_return data;
                      }),
                  branchReportsHistoricalProvider.overrideWith(
                      [this](Ref&, const BranchReportsPeriodQuery& query) -> QCoro::Task<BranchReportsHistoricalData> {
                          periodReads->append(query.range.preset);
                          // Here too the position picks the card: the 0 is past-2, the failure
                          // past-5 and the 8 past-6.
                          BranchReportsHistoricalData data{MetricSuccess<qint64>{3}, MetricSuccess<qint64>{0},
                                                           MetricSuccess<qint64>{5}, MetricSuccess<qint64>{6},
                                                           MetricFailure{},          MetricSuccess<qint64>{8}};
                          co_return data;
                      })});
        auto& tab = show(new BranchReportsTab(Hub::fromJson(hubRow(7))), size);
        EXPECT_TRUE(waitUntil([&] { return *snapshotReads > 0 && !periodReads->isEmpty(); }));
        return tab;
    }
    // A failed or refused count may stand in a chip under the same key as the number, so the
    // chip's label is tried first and a text is looked up otherwise.
    QString value(const QString& key) {
        QWidget* shown = shownByKey(page_.get(), key);
        if (auto* chip = qobject_cast<AppStatusChip*>(shown)) return chip->label();
        return findByKey<ThemedText>(shown, key)->text();
    }
    // Counts the distinct left edges of the cards. Cards below one another share an x, so six
    // cards in two rows of three give 3. Direct children alone are taken, which keeps a section
    // card nested inside another from adding an edge.
    int columnsOf(const QString& gridKey) {
        QWidget* grid = shownByKey(page_.get(), gridKey);
        QSet<int> lefts;
        for (QWidget* card : grid->findChildren<AppSectionCard*>(Qt::FindDirectChildrenOnly)) lefts << card->x();
        return int(lefts.size());
    }
};

}  // namespace

TEST(BranchReportsTexts, TheGridsTakeOneTwoOrThreeAndFourColumnsByTheirWidth) {
    const struct {
        int width;
        // The first number is for the snapshot grid, the second for the period grid. A limit
        // belongs to the wider form: 599 gives one column and 600 two, 999 still two and 1000
        // three and four.
        BranchReportsColumns columns;
    } cases[] = {{599, {1, 1}}, {600, {2, 2}}, {999, {2, 2}}, {1000, {3, 4}}, {1600, {3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(branchReportsColumns(c.width), c.columns);
    }
}

TEST_F(BranchReportsTabTest, EachCountShowsOnItsOwnCardAndAFailedOrRefusedOneDoesNotHideTheOthers) {
    open();
    EXPECT_EQ(value(u"branch-reports-now-1-value"_s), u"ماتحملش"_s);
    EXPECT_EQ(value(u"branch-reports-now-2-value"_s), u"12"_s);
    EXPECT_EQ(value(u"branch-reports-now-3-value"_s), u"0"_s) << "a zero is a number like any other";
    EXPECT_EQ(value(u"branch-reports-now-4-value"_s), u"غير متاح"_s);
    EXPECT_EQ(value(u"branch-reports-past-2-value"_s), u"0"_s);
    EXPECT_EQ(value(u"branch-reports-past-5-value"_s), u"ماتحملش"_s);
    EXPECT_EQ(value(u"branch-reports-past-6-value"_s), u"8"_s);
    // No chip has been pressed yet, so the last seven days are the period the tab opens with.
    EXPECT_TRUE(findByKey<AppButton>(page_.get(), u"branch-reports-chip-last_7_days"_s)->isChecked());
    const QString label = findByKey<AppStatusChip>(page_.get(), u"branch-reports-period-chip"_s)->label();
    // The label is compared up to its opening bracket; the rest is left open.
    EXPECT_TRUE(label.startsWith(u"آخر 7 أيام ("_s)) << label.toStdString();
}

TEST_F(BranchReportsTabTest, ColumnsAndTheHeaderChipsFollowTheWidth) {
    const struct {
        int width;
        bool chips;
    } cases[] = {{599, false}, {600, true}};
    // One pixel decides: at 599 the plain period label stands in for both header chips, at 600 the
    // chips replace it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        open({c.width, 2400});
        EXPECT_EQ(findByKey(page_.get(), u"branch-reports-live"_s)->isVisible(), c.chips);
        EXPECT_EQ(findByKey(page_.get(), u"branch-reports-period-chip"_s)->isVisible(), c.chips);
        EXPECT_EQ(findByKey(page_.get(), u"branch-reports-period-label"_s)->isVisible(), !c.chips);
    }
    open({1300, 1400});
    EXPECT_EQ(columnsOf(u"branch-reports-snapshot-grid"_s), 3);
    EXPECT_EQ(columnsOf(u"branch-reports-period-grid"_s), 4);
}

TEST_F(BranchReportsTabTest, RefreshReadsBothSectionsAndARetryOnlyItsOwn) {
    // Must precede open(), whose first snapshot read is the one that has to fail.
    snapshotFails = true;
    open();
    QWidget* error = shownByKey(page_.get(), u"branch-reports-snapshot-error"_s);
    EXPECT_EQ(errorTitle(error), u"أرقام التقارير ماتحملتش"_s);
    EXPECT_EQ(errorMessage(error), u"أرقام تقارير الفرع ده ماتحملتش. جرب تاني."_s) << "the failure itself is not shown";
    // Taken as a baseline, so the checks below hold however many period reads the opening took.
    const int periodsBefore = int(periodReads->size());
    snapshotFails = false;
    click(error, u"app_error_retry"_s);
    // The failed read was the first, so the retry makes it 2.
    ASSERT_TRUE(waitUntil([&] { return *snapshotReads == 2; }));
    EXPECT_EQ(periodReads->size(), periodsBefore) << "the period section was left alone";

    click(page_.get(), u"branch-reports-refresh"_s);
    // The sections load independently, so one wait covers both counts, whichever comes first.
    ASSERT_TRUE(waitUntil([&] { return *snapshotReads == 3 && periodReads->size() == periodsBefore + 1; }));
    click(page_.get(), u"branch-reports-chip-today"_s);
    ASSERT_TRUE(waitUntil([&] { return periodReads->last() == BranchReportsDatePreset::today; }));
    EXPECT_EQ(*snapshotReads, 3) << "another period leaves the snapshot alone";
    EXPECT_TRUE(findByKey<AppButton>(page_.get(), u"branch-reports-chip-today"_s)->isChecked());
}

TEST_F(BranchReportsTabTest, GalleryImages) {
    // Waits until both grids are shown and then runs the pending events, so the image is taken
    // after the layout has been applied.
    const auto laidOut = [&](QSize size) -> QWidget* {
        BranchReportsTab& tab = open(size);
        shownByKey(page_.get(), u"branch-reports-snapshot-grid"_s);
        shownByKey(page_.get(), u"branch-reports-period-grid"_s);
        QCoreApplication::processEvents();
        return &tab;
    };
    galleryOf(u"branch_reports_wide"_s, [&] { return laidOut({1280, 1600}); });
    galleryOf(u"branch_reports_narrow"_s, [&] { return laidOut({560, 3200}); });
}
