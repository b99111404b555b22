/*
 * Drives the demo leads screen over a fake backend, where one scripted path answers both the list
 * and the summary. Opening the screen therefore makes two reads, and laterReads() drops them so
 * that a test can count only those it caused. Each test scripts the path before open(), acts on
 * widgets found by key, then waits for the recorded requests or the texts that follow. The pause
 * after typing is ended by hand with searchWait.elapse().
 */
#include "features/admin/presentation/screens/demo_leads_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_stat_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/demo_leads/demo_leads_fixture.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class DemoLeadsListTest : public DemoLeadsScreenTest {
protected:
    // The list reads after the two of the opening (the list and the summary).
    QList<RecordedRequest> laterReads() const { return listReads().mid(2); }
    // Picks an entry as a user would. Qt emits activated only for a user's own choice, not for
    // setCurrentIndex(), so it is emitted by hand here. The assertion on an unknown text returns
    // from this helper alone; the calling test marks the failure but runs on.
    void choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QStringList items(QComboBox* box) const {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
};

}  // namespace

TEST_F(DemoLeadsListTest, ABurstOfKeystrokesLoadsTheListOnceAfterThePause) {
    backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
    open();
    // Both opening reads must be in before the typing starts, since laterReads() skips the first
    // two by position and not by kind.
    ASSERT_TRUE(waitUntil([&] { return listReads().size() == 2; })) << "the list and the summary";
    // Four characters, the leading space included, give four restarts of the wait and no request
    // yet.
    typeText(page->filterBar()->searchField(), u" nor"_s);
    EXPECT_EQ(searchWait.restarts(), 4);
    EXPECT_TRUE(laterReads().isEmpty());
    searchWait.elapse();
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 1; }));
    EXPECT_EQ(laterReads()[0].queryValue(u"search"_s), u"nor"_s) << "typed as is, sent trimmed";
    EXPECT_EQ(page->query().search, u" nor"_s);
    typeText(page->filterBar()->searchField(), u"t"_s);
    searchWait.elapse();
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 2; })) << "a pause between edits loads again";
}

TEST_F(DemoLeadsListTest, TheDropdownsSetAndClearTheirParametersAndRegionsAreOfferedOnce) {
    backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
    open();
    // A card on screen means the leads have arrived, so their regions are already among the
    // dropdown's entries.
    shownByKey(page, u"demo-lead-card-l2"_s);
    const QStringList regions = items(page->regionFilter());
    EXPECT_EQ(regions.mid(0, 3), (QStringList{u"All Regions"_s, u"الجيزة"_s, u"Riyadh"_s}))
        << "the leads' region trimmed, once, before the fixed list";
    // One entry for all regions plus forty regions. The two leads hold the same region, one of
    // them with spaces around it, so a region left untrimmed or listed twice would push the count
    // past 41.
    EXPECT_EQ(regions.size(), 1 + 40);

    // The dropdown shows "Won" while the request carries the code "won".
    choose(page->statusFilter(), u"Won"_s);
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 1; }));
    EXPECT_EQ(laterReads()[0].queryValue(u"status"_s), u"won"_s);
    // The reply stays the same and its leads are from another region, so the choice must not
    // depend on the leads that come back. The status chosen before has to travel along with it.
    choose(page->regionFilter(), u"Doha"_s);
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 2; }));
    EXPECT_EQ(laterReads()[1].queryValue(u"governorate"_s), u"Doha"_s);
    EXPECT_EQ(laterReads()[1].queryValue(u"status"_s), u"won"_s);
    EXPECT_EQ(page->regionFilter()->currentText(), u"Doha"_s) << "a fixed region stays chosen";

    // The filters are cleared one after the other; only the fourth read, with both cleared, can
    // have an empty query.
    choose(page->statusFilter(), u"All Statuses"_s);
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 3; }));
    choose(page->regionFilter(), u"All Regions"_s);
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 4; }));
    EXPECT_TRUE(laterReads()[3].query.isEmpty()) << "all statuses and all regions send neither";
}

TEST_F(DemoLeadsListTest, AStartWithACancelledEndSendsOnlyFromAndClearDatesKeepsTheOtherFilters) {
    backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
    open();
    // The button exists from the start and is only hidden, so this pointer serves for the checks
    // further down too.
    auto* clear = findByKey(page, u"demo-leads-clear-dates"_s);
    EXPECT_FALSE(clear->isVisible());
    auto* dates = findByKey<AppButton>(page, u"demo-leads-dates"_s);
    EXPECT_EQ(dates->text(), u"Date Range"_s);
    // A status set beforehand causes the first later read and gives the clearing of the dates
    // something to leave alone. The read with the dates is thus the second one, laterReads()[1].
    page->updateQuery(page->query().copyWith({.status = u"pilot"_s}));

    click(dates);
    click(findByKey(waitForOpenDialog(*page->window()), u"demo-leads-from-ok"_s));
    // The end date is asked for in a second dialog. Waiting for that dialog's own button keeps the
    // next lookup from taking the first dialog for it.
    ASSERT_TRUE(waitUntil([&] { return page->window()->findChild<QWidget*>(u"demo-leads-to-cancel"_s) != nullptr; }));
    click(waitForOpenDialog(*page->window())->findChild<QWidget*>(u"demo-leads-to-cancel"_s));
    ASSERT_TRUE(waitUntil([&] { return page->query().from.has_value(); }));
    // The start was accepted as offered, which is today. With no end chosen the button shows today
    // on both sides, such as "03/02 - 03/02", although the query holds only a start.
    const QString today = QDate::currentDate().toString(u"MM/dd"_s);
    EXPECT_EQ(dates->text(), today + u" - "_s + today);
    ASSERT_TRUE(waitUntil([&] { return laterReads().size() == 2; }));
    const RecordedRequest read = laterReads()[1];
    // A null value means the parameter is absent, which is more than being empty. The closing Z
    // marks the start as sent in UTC.
    EXPECT_FALSE(read.queryValue(u"from"_s).isNull());
    EXPECT_TRUE(read.queryValue(u"to"_s).isNull());
    EXPECT_TRUE(read.queryValue(u"from"_s).endsWith(u'Z'));

    EXPECT_TRUE(shownByKey(page, u"demo-leads-clear-dates"_s)->isVisible());
    click(clear);
    EXPECT_FALSE(page->query().from);
    EXPECT_FALSE(page->query().to);
    EXPECT_EQ(page->query().status, u"pilot"_s);
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(DemoLeadsListTest, CardsShowTheirFactsAndTheSummaryCountsEveryStatus) {
    backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
    open();
    QWidget* first = shownByKey(page, u"demo-lead-card-l1"_s);
    QWidget* second = shownByKey(page, u"demo-lead-card-l2"_s);
    // Collects a card's facts in order, without the hidden ones. isHidden() asks about the label
    // itself, while isVisible() would also be false because of a hidden parent.
    const auto facts = [](QWidget* card) {
        QStringList texts;
        for (ThemedText* fact : card->findChildren<ThemedText*>(u"demo-lead-fact"_s))
            if (!fact->isHidden()) texts << fact->text();
        return texts;
    };
    // The phone number starts with a left-to-right mark, which keeps its plus sign and digits in
    // order beside Arabic text. The region keeps its spaces here, unlike in the dropdown.
    EXPECT_EQ(facts(first), (QStringList{u"\u200E+20 100 123 4567"_s, u" الجيزة "_s, u"Shipments: 5000"_s, u"Couriers: 25"_s,
                                         u"Branches: 3"_s}));
    EXPECT_EQ(facts(second), (QStringList{u"\u200E0501234567"_s, u"الجيزة"_s, u"Self signup (trial) · ios"_s}))
        << "a signup shows its source, and an empty branches count nothing";
    EXPECT_TRUE(findByKey(first, u"demo-lead-notes-mark"_s)->isVisible());
    EXPECT_FALSE(findByKey(second, u"demo-lead-notes-mark"_s)->isVisible());
    EXPECT_EQ(findByKey<ThemedText>(first, u"demo-lead-requested"_s)->text(), u"Requested: 2026/03/01 · 09:30"_s);

    // The summary loads apart from the list, so one of its cards is awaited before the visible
    // ones are counted.
    shownByKey(page, u"demo-leads-count-new"_s);
    int cards = 0;
    for (AppStatCard* card : page->findChildren<AppStatCard*>())
        if (card->isVisible()) ++cards;
    EXPECT_EQ(cards, 7);
}

TEST_F(DemoLeadsListTest, TheErrorViewsShowTheFailuresOwnTextAndOnlyTheListRetries) {
    // The one failing path breaks the list and the summary together, so both error views can be
    // checked.
    backend.on("GET", demoLeadsPath).reply(500, R"({"message":"boom"})");
    open();
    QWidget* listError = shownByKey(findByKey(page, u"demo-leads-state"_s), u"async_error"_s);
    EXPECT_TRUE(errorMessage(listError).startsWith(u"BackendApiException("_s)) << errorMessage(listError).toStdString();
    EXPECT_EQ(errorTitle(listError), u"Unable to load data"_s);
    QWidget* summaryError = shownByKey(page, u"demo-leads-summary-error"_s);
    EXPECT_TRUE(errorMessage(summaryError).startsWith(u"BackendApiException("_s));
    // The summary's error view holds a retry button as well, but hidden.
    EXPECT_FALSE(findByKey(summaryError, u"app_error_retry"_s)->isVisible());

    // The failing reply is cleared first, so that the retry gets the empty list. The count taken
    // before the click lets the test ask for exactly one more read.
    backend.on("GET", demoLeadsPath).clear().reply(200, R"({"data":[]})");
    const qsizetype before = listReads().size();
    click(findByKey(listError, u"app_error_retry"_s));
    EXPECT_TRUE(waitUntil([&] { return listReads().size() == before + 1; }));
    EXPECT_EQ(emptyTitle(shownByKey(findByKey(page, u"demo-leads-state"_s), u"async_empty"_s)), u"No demo requests yet"_s);
    EXPECT_TRUE(summaryError->isVisible()) << "the summary is not retried";
}
