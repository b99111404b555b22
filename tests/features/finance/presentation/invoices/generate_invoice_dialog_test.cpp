/*
 * Exercises the dialog that generates an invoice: the period it proposes, the merchants it lists
 * and the request that a confirm sends. The dialog is awaited by a coroutine that ends only when
 * it closes, so openDialog() launches that coroutine and returns once the dialog is open. The
 * cases then work on its widgets, and the outcome arrives in a shared result that they wait on.
 * The current day is passed in as a function, which keeps the expected periods the same whenever
 * the tests run.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/generate_invoice_dialog.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/shared/merchant_picker.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QComboBox>

using namespace tarvo;

namespace {

const QString merchantsPath = u"/api/v1/profiles"_s;
const QString generatePath = u"/api/v1/invoices"_s;

class GenerateInvoiceDialogTest : public MoneyScreenTest {
protected:
    // openDialog() copies this into the dialog's clock, so a case that needs another day must set
    // it first.
    QDate today{2025, 3, 10};
    QPointer<AppDialog> dialog;
    // Outlives the case: a dialog still open when a case ends completes after it.
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
    // Bound to the value inside result and therefore declared after it, since members are
    // initialised in order. Empty means that the dialog is still open.
    std::optional<bool>& issued = *result;

    void openDialog() {
        ProviderContainer& container = signIn(moneyProfile(UserRole::admin));
        screen = std::make_unique<QWidget>();
        screen->resize(900, 700);
        screen->show();
        // Everything is passed as a parameter and not captured: parameters are kept in the
        // coroutine's frame, while captures would vanish with this temporary lambda at the first
        // suspension. The shared pointer goes in by value for the same reason.
        launch([](std::shared_ptr<std::optional<bool>> into, QWidget* over, ProviderContainer& in,
                  QDate day) -> QCoro::Task<> {
            *into = co_await showGenerateInvoiceDialog(over, in, [day] { return day; });
        }(result, screen.get(), container, today),
               "Generating an invoice in a test");
        dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
    }
    // Waits, as the box may not be there or visible yet when the dialog has just opened.
    QComboBox* picker() {
        QComboBox* found = nullptr;
        waitUntil([&] {
            found = dialog->findChild<QComboBox*>(u"generate_invoice_merchant"_s);
            return found && found->isVisible();
        });
        return found;
    }
    void choose(int index) {
        QComboBox* merchants = picker();
        ASSERT_NE(merchants, nullptr);
        merchants->setCurrentIndex(index);
        // Qt sends activated only when a user picks an entry, not on setCurrentIndex(), so it is
        // emitted by hand.
        emit merchants->activated(index);
    }
};

}  // namespace

TEST_F(GenerateInvoiceDialogTest, TheDialogProposesTheWholeCurrentMonth) {
    backend.on("GET", merchantsPath).reply(200, R"({"data":[]})");
    // A day inside a month, the first day of a leap February, which must end on the 29th, and the
    // last day of a year, which must not slip into January.
    const struct {
        QDate today;
        const char* start;
        const char* end;
    } cases[] = {{QDate(2025, 3, 17), "من 2025/03/01", "لحد 2025/03/31"},
                 {QDate(2024, 2, 1), "من 2024/02/01", "لحد 2024/02/29"},
                 {QDate(2024, 12, 31), "من 2024/12/01", "لحد 2024/12/31"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        today = c.today;
        openDialog();
        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(findByKey<AccountingDateButton>(dialog, u"generate_invoice_start"_s)->text(), QString::fromUtf8(c.start));
        EXPECT_EQ(findByKey<AccountingDateButton>(dialog, u"generate_invoice_end"_s)->text(), QString::fromUtf8(c.end));
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return issued.has_value(); }));
        // Emptied so that the next round does not take this round's answer for its own.
        issued.reset();
    }
}

TEST_F(GenerateInvoiceDialogTest, ThePeriodEndAfterTomorrowStaysInThePickersRange) {
    backend.on("GET", merchantsPath).reply(200, R"({"data":[]})");
    openDialog();
    ASSERT_NE(picker(), nullptr);
    click(findByKey<AccountingDateButton>(dialog, u"generate_invoice_end"_s));
    QCalendarWidget* calendar = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (calendar = screen->findChild<QCalendarWidget*>(u"accounting_date-calendar"_s)) != nullptr;
    }));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 31));
    // Today is 10 March, so the proposed end lies three weeks ahead. With an earlier maximum
    // QCalendarWidget would pull the selected date back to it.
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 31));
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    click(findByKey(calendar->window(), u"accounting_date-ok"_s));
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QCalendarWidget*>(u"accounting_date-calendar"_s) == nullptr ||
                                       !screen->findChild<QCalendarWidget*>(u"accounting_date-calendar"_s)->isVisible(); }));
    // Accepting the calendar without picking a day leaves the proposed end as it was.
    EXPECT_EQ(findByKey<AccountingDateButton>(dialog, u"generate_invoice_end"_s)->text(), u"لحد 2025/03/31"_s);
}

TEST_F(GenerateInvoiceDialogTest, MerchantsAreNamedByStoreThenPersonAndOnlyAChosenOneCanBeInvoiced) {
    ReplyGate gate;
    backend.on("GET", merchantsPath)
        .reply(200, R"({"data":[{"id":"m1","store_name":"Nile Store","full_name":"Ali"},{"id":"m2","full_name":"Sara"},
                                {"id":"m3"},{"id":"m4","store_name":"","full_name":"Omar"}]})");
    // The first attempt is refused, and held so that a second press can be made meanwhile; the
    // next one succeeds.
    backend.on("POST", generatePath)
        .reply(FakeReply(422, R"({"message":"period already invoiced"})").heldBy(gate))
        .reply(201, R"({"data":{"id":"i9"}})");
    openDialog();
    QComboBox* merchants = picker();
    ASSERT_NE(merchants, nullptr);
    QStringList names;
    for (int i = 0; i < merchants->count(); ++i) names << merchants->itemText(i);
    // Only a missing store name gives way to the person's name. The last merchant's store name is
    // present but empty, so it stays blank and "Omar" is not used; the third has neither and gets
    // the fallback text.
    EXPECT_EQ(names, (QStringList{u"Nile Store"_s, u"Sara"_s, u"تاجر من غير اسم"_s, QString()}));
    auto* generate = findByKey<AppButton>(dialog, u"generate_invoice_confirm"_s);
    EXPECT_FALSE(generate->isEnabled());

    // Index 1 is Sara, whose id m2 must turn up in the request body below.
    choose(1);
    ASSERT_TRUE(generate->isEnabled());
    click(generate);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", generatePath).size() == 1; }));
    EXPECT_TRUE(generate->isLoading());
    click(generate);  // pressed again while the first is out
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !generate->isLoading(); }));
    EXPECT_EQ(lastSnack(), u"period already invoiced"_s);
    // A refusal keeps the dialog open with the choice intact, which the second attempt relies on.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(backend.requestsTo("POST", generatePath).size(), 1);
    // The period goes out as ISO dates, although the buttons show it with slashes.
    EXPECT_THAT(backend.requestsTo("POST", generatePath).first().body,
                JsonIs(R"({"merchant_id":"m2","period_start":"2025-03-01","period_end":"2025-03-31"})"));
    // No idempotency key is sent, so it falls to the loading button to keep a double press down to
    // one request.
    EXPECT_TRUE(backend.requestsTo("POST", generatePath).first().headers.value("Idempotency-Key").isEmpty());

    click(generate);
    ASSERT_TRUE(waitUntil([&] { return issued.has_value(); }));
    EXPECT_TRUE(*issued);
    // Waited for separately, because the result may arrive before the message is shown.
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"الفاتورة اتعملت"_s; }));
}

TEST_F(GenerateInvoiceDialogTest, AMerchantListThatFailedSaysSoAndNothingCanBeInvoiced) {
    backend.on("GET", merchantsPath).reply(500, R"({"message":"down"})");
    openDialog();
    ASSERT_TRUE(waitUntil([&] {
        auto* failure = dialog->findChild<QWidget*>(u"generate_invoice_error"_s);
        return failure && failure->isVisible();
    }));
    // With no list there is no merchant to choose, so the confirm button stays off.
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"generate_invoice_confirm"_s)->isEnabled());
    // Called directly, without the dialog: a null store name is treated like a missing one, and
    // the numeric id 7 becomes the text "7".
    EXPECT_EQ(merchantPickerName(Json::parse(R"({"store_name":null,"full_name":"Ali"})")), u"Ali"_s);
    EXPECT_EQ(merchantPickerId(Json::parse(R"({"id":7})")), u"7"_s);
}
