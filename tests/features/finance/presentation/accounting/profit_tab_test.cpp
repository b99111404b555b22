/*
 * Drives the profit tab against a scripted backend and checks what it requests, draws and posts.
 * The GET replies are scripted before the tab opens, and the tab gets a fixed clock, so the
 * default range and the expense date are known values. Replies arrive asynchronously, so the tests
 * wait for a widget or a recorded request before they assert. The last two tests follow the
 * expense dialog from typed text through validation to the POST, and use the Idempotency-Key
 * header to tell a retry from a new expense.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/accounting/profit_tab.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString summaryPath = u"/api/v1/finance/profit-summary"_s;
const QString expensesPath = u"/api/v1/expenses"_s;

// Rows are numbered from 0, so expenses(45) runs from "Rent 0" to "Rent 44".
QByteArray expenses(int count) {
    // An explicit array keeps zero rows as []; a default Json value would be written as null.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"description", "Rent " + std::to_string(i)}, {"category", "إيجار"},
                        {"expense_date", "2025-03-02"}, {"amount", 100}});
    return QByteArray::fromStdString(Json{{"data", rows}}.dump());
}

class ProfitTabTest : public MoneyScreenTest {
protected:
    // A day in mid-month keeps the two default ends apart: the range starts on 1 March and ends on
    // 10 March.
    const QDateTime now{QDate(2025, 3, 10), QTime(15, 30)};

    // Signs in before building the screen. The clock callback captures the fixture and reads now
    // on demand. A test may call this again to open a fresh tab, which reads the next scripted
    // reply.
    ProfitTab* openTab() {
        signIn(moneyProfile(UserRole::admin));
        return open<ProfitTab>([this] { return now; });
    }
    // The outcome of the wait is not passed on, so callers check the pointer for null before using
    // it.
    FinanceKpiBar* figures() {
        FinanceKpiBar* strip = nullptr;
        waitUntil([&] {
            strip = screen->findChild<FinanceKpiBar*>(u"profit_figures"_s);
            return strip && strip->isVisible();
        });
        return strip;
    }
    // The add button is disabled while a save is running, so call this only when none is pending.
    // Callers check the result for null.
    AppDialog* openExpense() {
        click(screen.get(), u"profit_add_expense"_s);
        return waitForOpenDialog(*screen);
    }
};

}  // namespace

TEST_F(ProfitTabTest, TheRangeStartsThisMonthAndEachPickedDayReadsItsOwnFigures) {
    backend.on("GET", summaryPath).reply(200, R"({"data":{"net_profit":10}})");
    backend.on("GET", expensesPath).reply(200, expenses(0));
    ProfitTab* tab = openTab();
    // Waiting for the strip comes first because the checks below call first() on the recorded
    // requests, which needs a non-empty list.
    ASSERT_NE(figures(), nullptr);
    EXPECT_EQ(tab->startDate(), QDate(2025, 3, 1));
    EXPECT_EQ(tab->endDate(), QDate(2025, 3, 10));
    EXPECT_EQ(backend.requestsTo("GET", summaryPath).first().queryValue(u"start_date"_s), u"2025-03-01"_s);
    EXPECT_EQ(backend.requestsTo("GET", summaryPath).first().queryValue(u"end_date"_s), u"2025-03-10"_s);
    EXPECT_EQ(findByKey<AccountingDateButton>(screen.get(), u"profit_from"_s)->text(), u"From 2025/03/01"_s);

    click(screen.get(), u"profit_to"_s);
    QCalendarWidget* calendar = nullptr;
    // The assignment inside the predicate is deliberate: it keeps the calendar for later use, and
    // its null value keeps the wait going.
    ASSERT_TRUE(waitUntil([&] { return (calendar = screen->findChild<QCalendarWidget*>(u"accounting_date-calendar"_s)); }));
    // The latest day on offer is one past the fixed clock: 10 March plus one day.
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 11));
    calendar->setSelectedDate(QDate(2025, 2, 20));  // before the start: sent as chosen
    click(findByKey(calendar->window(), u"accounting_date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", summaryPath).size() == 2; }));
    EXPECT_EQ(backend.requestsTo("GET", summaryPath).last().queryValue(u"end_date"_s), u"2025-02-20"_s);
    EXPECT_EQ(findByKey<AccountingDateButton>(screen.get(), u"profit_to"_s)->text(), u"To 2025/02/20"_s);
}

TEST_F(ProfitTabTest, TheFiguresComeInTheirOrderAndOnlyTheProfitsAreColouredBySign) {
    // The revenue arrives as a string and must still read as 5000. The net profit and the returns
    // count are left out, so the reply also covers the fallback to 0 for both.
    backend.on("GET", summaryPath)
        .reply(200, R"({"data":{"shipping_revenue":"5000","courier_commission":800,"operating_expenses":4500,
                                "gross_profit":-300,"delivered_count":12}})");
    backend.on("GET", expensesPath).reply(200, expenses(0));
    openTab();
    FinanceKpiBar* strip = figures();
    ASSERT_NE(strip, nullptr);
    const QList<AppKpiItem> items = strip->items();
    ASSERT_EQ(items.size(), 5);
    // Expected texts come from the application's own formatter, so the test pins the amounts and
    // not the currency layout.
    const auto money = [](double amount) { return AppCurrency::format(amount, {.isEn = true}); };
    // Listed in display order. An empty tone means the item carries no colour of its own. Red is
    // for a negative profit such as -300, while a net profit of 0 is still green.
    const struct {
        const char* label;
        double value;
        std::optional<quint32> tone;
    } expected[] = {{"Shipping revenue", 5000, std::nullopt},
                    {"Courier commissions", 800, std::nullopt},
                    {"Operating expenses", 4500, std::nullopt},
                    {"Profit before expenses", -300, FinanceTone::red},
                    {"Net profit", 0, FinanceTone::green}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(items[i].label, QString::fromUtf8(expected[i].label));
        EXPECT_EQ(items[i].value, money(expected[i].value));
        EXPECT_EQ(items[i].color, expected[i].tone);
    }
    EXPECT_EQ(findByKey<AppStatusChip>(screen.get(), u"profit_delivered"_s)->label(), u"Delivered 12"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(screen.get(), u"profit_returned"_s)->label(), u"Returns 0"_s);
}

TEST_F(ProfitTabTest, OnlyTheFirstFortyExpensesAreListed) {
    backend.on("GET", summaryPath).reply(200, R"({"data":{}})");
    // The three replies are used in order, one for each tab opened below: too many rows, one row
    // with an unreadable amount and no texts, then no rows.
    backend.on("GET", expensesPath)
        .reply(200, expenses(45))
        .reply(200, R"({"data":[{"amount":"x"}]})")
        .reply(200, expenses(0));
    openTab();
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<ThemedText*>(u"expense_title"_s).size() == 40; }));
    // Numbering starts at 0, so the fortieth and last title is "Rent 39"; rows 40 to 44 are
    // dropped.
    EXPECT_EQ(screen->findChildren<ThemedText*>(u"expense_title"_s).last()->text(), u"Rent 39"_s);

    openTab();
    ASSERT_TRUE(waitUntil([&] { return screen->findChildren<ThemedText*>(u"expense_title"_s).size() == 1; }));
    // A row without description, category or date is still listed, with a dash for the title,
    // "General" for the category and a dash for the date.
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"expense_title"_s)->text(), u"-"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"expense_subtitle"_s)->text(), u"General · -"_s);

    openTab();
    ASSERT_TRUE(waitUntil([&] {
        // The search starts inside the expenses section, so an empty state elsewhere on the screen
        // cannot satisfy the wait.
        QWidget* empty = findByKey<QWidget>(findByKey<QWidget>(screen.get(), u"profit_expenses"_s), u"async_empty"_s);
        return empty->isVisible();
    }));
}

TEST_F(ProfitTabTest, AnExpenseAmountIsReadAsTypedAndAFailedSaveKeepsItsKey) {
    // Holds back the first POST reply, which gives the test a stable moment to inspect the loading
    // state.
    ReplyGate gate;
    backend.on("GET", summaryPath).reply(200, R"({"data":{}})");
    backend.on("GET", expensesPath).reply(200, expenses(0));
    // The first save fails and the second succeeds. For the third save, further down, only the
    // request is checked.
    backend.on("POST", expensesPath)
        .reply(FakeReply(500, R"({"message":"down"})").heldBy(gate))
        .reply(201, R"({"data":{"id":"e1"}})");
    openTab();
    // A successful save closes the dialog and may delete it; QPointer then turns null instead of
    // dangling.
    QPointer<AppDialog> dialog = openExpense();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"expense_category"_s)->text(), u"تشغيل"_s);
    // Each row breaks one rule: zero, not a number, negative, exponent notation, and a description
    // of spaces beside a valid amount.
    const struct {
        QString amount;
        QString description;
    } refused[] = {{u"0"_s, u"Rent"_s},
                   {u"abc"_s, u"Rent"_s},
                   {u"-500"_s, u"Rent"_s},
                   {u"1e9"_s, u"Rent"_s},
                   {u"100"_s, u"   "_s}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.amount.toStdString());
        typeText(findByKey<QLineEdit>(dialog, u"expense_amount"_s), c.amount, Typing::replace);
        typeText(findByKey<QPlainTextEdit>(dialog, u"expense_description"_s), c.description, Typing::replace);
        click(dialog, u"expense_save"_s);
        EXPECT_EQ(lastSnack(), u"اكتب مبلغ ووصف واضح للمصروف"_s);
    }
    // Checked after the loop, so it covers all five refused presses at once.
    EXPECT_TRUE(backend.requestsTo("POST", expensesPath).isEmpty());

    // Arabic digits are accepted, and the comma before a single digit acts as a decimal mark: the
    // body below carries 1.5. In the third save "1,250" becomes 1250, so there the comma groups
    // thousands.
    typeText(findByKey<QLineEdit>(dialog, u"expense_amount"_s), u"١,٥"_s, Typing::replace);
    typeText(findByKey<QPlainTextEdit>(dialog, u"expense_description"_s), u" Fuel "_s, Typing::replace);
    auto* save = findByKey<AppButton>(dialog, u"expense_save"_s);
    click(save);
    // Once the request is recorded its reply is still held, so the button states below cannot
    // change under the checks.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", expensesPath).size() == 1; }));
    EXPECT_TRUE(save->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"expense_cancel"_s)->isEnabled());
    EXPECT_FALSE(findByKey<AppButton>(screen.get(), u"profit_add_expense"_s)->isEnabled());
    click(save);  // a second press while the first is out
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !save->isLoading(); }));
    // A failed save leaves the dialog open with its fields filled, so the next press repeats the
    // same expense without retyping.
    EXPECT_TRUE(dialog->isVisible());
    // Still one request, which shows that the press made during loading sent nothing.
    EXPECT_EQ(backend.requestsTo("POST", expensesPath).size(), 1);

    click(save);
    // Either outcome counts as closed: the dialog object is gone, or it still exists but is
    // hidden.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم تسجيل المصروف"_s; }));
    const QList<RecordedRequest> saves = backend.requestsTo("POST", expensesPath);
    ASSERT_EQ(saves.size(), 2);
    // The same key on both attempts lets a server recognise the retry as the same expense and not
    // record it twice.
    EXPECT_EQ(saves[0].headers.value("Idempotency-Key"), saves[1].headers.value("Idempotency-Key"));
    // The spaces around "Fuel" are trimmed, the category is the prefilled one, and the date comes
    // from the fixed clock.
    EXPECT_THAT(saves[0].body, JsonIs(R"({"amount":1.5,"category":"تشغيل","description":"Fuel","expense_date":"2025-03-10"})"));

    dialog = openExpense();
    ASSERT_NE(dialog, nullptr);
    typeText(findByKey<QLineEdit>(dialog, u"expense_amount"_s), u"1,250"_s);
    typeText(findByKey<QPlainTextEdit>(dialog, u"expense_description"_s), u"Rent"_s);
    click(dialog, u"expense_save"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", expensesPath).size() == 3; }));
    const RecordedRequest third = backend.requestsTo("POST", expensesPath).last();
    // A new expense after a success must not reuse the old key, or a server could take it for a
    // repeat.
    EXPECT_NE(third.headers.value("Idempotency-Key"), saves[0].headers.value("Idempotency-Key"));
    EXPECT_EQ(Json::parse(third.body.toStdString())["amount"].get<double>(), 1250);
}

TEST_F(ProfitTabTest, AnExpenseRetryKeepsItsKeyOnlyForTheSameAmountAndNoteInTheSameDialog) {
    // What happens between the first and second save of a case; this decides whether the key may
    // be reused.
    enum class Between { nothing, changedAmount, changedNote, newDialog, success };
    const struct {
        const char* name;
        bool timeOut;  // else the backend refuses
        Between between;
        bool sameKey;
    } cases[] = {
        {"the same expense after a time-out", true, Between::nothing, true},
        {"the same expense after a refusal", false, Between::nothing, true},
        {"a changed amount", false, Between::changedAmount, false},
        {"a changed note", false, Between::changedNote, false},
        {"the same expense in a new dialog", false, Between::newDialog, false},
        {"the same expense after a success", false, Between::success, false},
    };
    backend.on("GET", summaryPath).reply(200, R"({"data":{}})");
    backend.on("GET", expensesPath).reply(200, expenses(0));
    openTab();
    // Performs one complete attempt and returns its request. It waits for exactly one more POST
    // than before the press, then for the attempt to end: the dialog closes on success, or the
    // button stops loading on failure. Without the second wait the next step could run while the
    // save is still pending.
    const auto save = [&](QPointer<AppDialog> dialog, const QString& amount, const QString& note) {
        typeText(findByKey<QLineEdit>(dialog, u"expense_amount"_s), amount, Typing::replace);
        typeText(findByKey<QPlainTextEdit>(dialog, u"expense_description"_s), note, Typing::replace);
        const QPointer<AppButton> button = findByKey<AppButton>(dialog, u"expense_save"_s);
        const qsizetype before = backend.requestsTo("POST", expensesPath).size();
        click(button);
        EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("POST", expensesPath).size() == before + 1; }));
        EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible() || !button || !button->isLoading(); }));
        return backend.requestsTo("POST", expensesPath).last();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the impatient backend stands in, so only the attempt can time out.
        QPointer<AppDialog> dialog = openExpense();
        ASSERT_NE(dialog, nullptr);
        ReplyGate late;
        // The route is set up afresh for each case, with one reply for each of its two saves.
        FakeRoute& route = backend.on("POST", expensesPath).clear();
        std::shared_ptr<LaravelTarvoBackend> impatient;
        // The held reply is not released until the case ends, so a client with a 300 ms limit
        // gives up first.
        if (c.timeOut) {
            route.reply(FakeReply(201, R"({"data":{"id":"e1"}})").heldBy(late));
            impatient = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::milliseconds(300));
            LaravelScope::overrideForTests(impatient, store);
        } else {
            route.reply(c.between == Between::success ? FakeReply(201, R"({"data":{"id":"e1"}})")
                                                      : FakeReply(503, R"({"message":"busy"})"));
        }
        // The second save succeeds in every case, so the closing of the dialog can mark its end.
        route.reply(201, R"({"data":{"id":"e2"}})");
        const RecordedRequest first = save(dialog, u"1,500"_s, u"Fuel"_s);
        EXPECT_THAT(first.body,
                    JsonIs(R"({"amount":1500.0,"category":"تشغيل","description":"Fuel","expense_date":"2025-03-10"})"));
        // Puts the fixture's client back before the second save. In the time-out case the key is
        // thus expected to survive a change of backend object.
        LaravelScope::overrideForTests(client, store);
        const QString amount = c.between == Between::changedAmount ? u"1,600"_s : u"1,500"_s;
        const QString note = c.between == Between::changedNote ? u"Fuel and oil"_s : u"Fuel"_s;
        // After a success the dialog closes by itself; only the new-dialog case has to dismiss it.
        if (c.between == Between::newDialog) dialog->dismiss();
        if (c.between == Between::newDialog || c.between == Between::success) {
            ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
            dialog = openExpense();
            ASSERT_NE(dialog, nullptr);
        }
        // In the cases that stay in one dialog, this also confirms that the failed save left it
        // open.
        ASSERT_TRUE(dialog && dialog->isVisible());
        const RecordedRequest second = save(dialog, amount, note);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
        // Compares equality with the expected flag, so one line covers both directions: 1,500 sent
        // twice keeps the key, while 1,500 followed by 1,600 changes it.
        EXPECT_EQ(second.headers.value("Idempotency-Key") == first.headers.value("Idempotency-Key"), c.sameKey);
        // Lets the held reply go only after the second save is finished, so a late success cannot
        // interfere with it.
        late.release();
    }
}
