/*
 * Exercises two buttons that open a calendar dialog and hand the chosen day to a callback. Each
 * test puts a button in the fixture's shown window, clicks it, waits for the calendar to appear
 * under its key, and confirms or cancels the dialog. The callback appends to a local list, so the
 * list shows both which day was reported and how often.
 */
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/shared/merchant_settlement_date_button.h"
#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCalendarWidget>
#include <memory>

using namespace tarvo;

namespace {

class FinanceDateButtonsTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
    QWidget window;
    // Passed to the buttons as their clock, so the limit of tomorrow stays 2024-06-16 whatever day
    // the tests run.
    const QDate today{2024, 6, 15};

    void SetUp() override {
        window.resize(800, 600);
        window.show();
    }
    QCalendarWidget* openCalendar(const QString& key) {
        QCalendarWidget* calendar = nullptr;
        // The assignment inside the condition keeps the result of the latest poll. A timeout
        // records a failure but does not stop the test and returns null, so callers must check the
        // pointer before using it.
        EXPECT_TRUE(waitUntil([&] { return (calendar = window.findChild<QCalendarWidget*>(key)) != nullptr; }));
        return calendar;
    }
};

}  // namespace

TEST_F(FinanceDateButtonsTest, AnAccountingDateIsPickedFromTheFirstDayOfTheBooksToTomorrow) {
    QList<QDate> picked;
    auto* button = new AccountingDateButton([] { return u"From"_s; }, QDate(2024, 5, 1),
                                            [&](QDate day) { picked << day; }, [this] { return today; }, &window);
    button->show();
    EXPECT_EQ(button->text(), u"From 2024/05/01"_s);
    click(button);
    QCalendarWidget* calendar = openCalendar(u"accounting_date-calendar"_s);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 6, 16));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 5, 1));
    calendar->setSelectedDate(QDate(2024, 6, 2));
    click(findByKey(calendar->window(), u"accounting_date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return !picked.isEmpty(); }));
    EXPECT_EQ(picked, QList<QDate>{QDate(2024, 6, 2)});
    // The picked day is handed back through setDate before the label is read, so the check covers
    // setDate and not what the button does by itself after a confirmation.
    button->setDate(picked.last());
    EXPECT_EQ(button->text(), u"From 2024/06/02"_s);

    click(button);
    calendar = openCalendar(u"accounting_date-calendar"_s);
    ASSERT_NE(calendar, nullptr);
    click(findByKey(calendar->window(), u"accounting_date-cancel"_s));
    // Runs events still queued after the cancel, so a late callback would be counted by the check
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(picked.size(), 1);  // a dismissed picker changes nothing
}

TEST_F(FinanceDateButtonsTest, ASettlementPeriodDateIsACardThatOpensTheSamePicker) {
    QList<QDate> changed;
    auto* card = new MerchantSettlementDateButton([] { return u"To date"_s; }, QDate(2024, 6, 15),
                                                  [&](QDate day) { changed << day; }, [this] { return today; }, &window);
    card->resize(300, 80);
    card->show();
    EXPECT_EQ(findByKey<ThemedText>(card, u"merchant_settlement_date_label"_s)->text(), u"To date"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"merchant_settlement_date_value"_s)->text(), u"2024/06/15"_s);
    EXPECT_EQ(findByKey<TintedIconView>(card, u"merchant_settlement_date_icon"_s)->colour(), 0xFF06B6D4);
    click(card);
    QCalendarWidget* calendar = openCalendar(u"settlement_date-calendar"_s);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 6, 16));
    // Confirmed without touching the calendar: the preselected 15 June is reported, so an
    // unchanged date still reaches the callback.
    click(findByKey(calendar->window(), u"settlement_date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
    EXPECT_EQ(changed, QList<QDate>{QDate(2024, 6, 15)});
}

TEST_F(FinanceDateButtonsTest, AStoredDateAfterTomorrowIsOfferedAsItIsNotMovedToTomorrow) {
    QList<QDate> picked;
    auto* button = new AccountingDateButton([] { return u"To"_s; }, QDate(2024, 6, 30),
                                            [&](QDate day) { picked << day; }, [this] { return today; }, &window);
    button->show();
    click(button);
    QCalendarWidget* calendar = openCalendar(u"accounting_date-calendar"_s);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 6, 30));
    // The stored 30 June lies past tomorrow, 16 June, so the limit stretches to the stored day.
    // QCalendarWidget keeps its selection within its range, so with a maximum of 16 June the
    // confirmation would report another day than the one stored.
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 6, 30));
    click(findByKey(calendar->window(), u"accounting_date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return !picked.isEmpty(); }));
    EXPECT_EQ(picked, QList<QDate>{QDate(2024, 6, 30)});
}
