/*
 * Works the add-carrier dialog through its widgets, with a fake backend behind it. A test starts
 * the dialog, finds fields and buttons by key, types and clicks, and in the end waits for the
 * dialog's task, which gives the added carrier, or nullopt after a cancel. A refused save leaves
 * the dialog open, so the same task carries on to a second try. The tests also check that a
 * successful add makes the carriers report load again and a refused one does not.
 */
#include "features/seller/presentation/widgets/add_carrier_dialog.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "features/seller/data/models/suggested_carriers.h"
#include "features/seller/presentation/providers/seller_providers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class AddCarrierDialogTest : public SellerDialogTest {
protected:
    FakeRoute& adds = backend.on("POST", u"/api/v1/seller/carriers"_s);

    // Hands back the task without waiting for it, so that a test can use the dialog while the task
    // is pending. Each test waits for it after a cancel or an accepted save.
    QCoro::Task<std::optional<SellerCarrier>> start(QSet<QString> existing = {}) {
        return showAddCarrierDialog(window.get(), container(), std::move(existing));
    }
    // Goes through the suggested names, not the widgets, so the result has the order of that list
    // and says nothing about the order on screen.
    static QStringList suggestions(AppDialog* dialog) {
        QStringList names;
        for (const QString& name : suggestedCarrierNames())
            if (dialog->findChild<QWidget*>(u"add-carrier-suggestion-"_s + name)) names << name;
        return names;
    }
};

}  // namespace

TEST_F(AddCarrierDialogTest, SuggestsOnlyTheNamesNotYetUsed) {
    // The second case marks all the suggested names as used, so nothing is offered and the line
    // that introduces them must go too.
    const struct {
        QSet<QString> existing;
        QStringList offered;
    } cases[] = {
        {{u"أرامكس"_s, u"R2S"_s}, {u"بوسطة"_s, u"J&T"_s, u"مايلرز"_s, u"تربو"_s, u"شيب بلو"_s, u"البريد المصري"_s}},
        {QSet<QString>(suggestedCarrierNames().begin(), suggestedCarrierNames().end()), {}},
    };
    for (const auto& c : cases) {
        auto task = start(c.existing);
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(suggestions(open), c.offered);
        // Collected over all labels, so a later label with other text can't undo a match. A label
        // that exists but is hidden does not count.
        bool leadShown = false;
        for (QLabel* label : open->findChildren<QLabel*>())
            leadShown |= label->text() == u"Pick one or type its name:"_s && label->isVisible();
        EXPECT_EQ(leadShown, !c.offered.isEmpty());
        click(open, u"add-carrier-cancel"_s);
        // The task is finished before the next case opens a dialog of its own.
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AddCarrierDialogTest, ABlankNameSendsNothingAndAFailureKeepsWhatWasTyped) {
    // The replies serve the two saves that should reach the backend; the blank attempt must not
    // use one up.
    adds.reply(422, R"({"message":"name taken"})")
        .reply(200, R"({"data":{"id":7,"name":"Mylerz","phone":"0100"}})");
    carriers.reply(200, R"({"data":{"carriers":[]}})");
    // Loads the report once beforehand, so that the second request at the end shows that the
    // earlier value was thrown away.
    waitForTask(container().read(sellerCarriersProvider.future()));
    auto task = start();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* name = findByKey<QLineEdit>(open, u"add-carrier-name"_s);
    auto* phone = findByKey<QLineEdit>(open, u"add-carrier-phone"_s);
    auto* error = findByKey<QLabel>(open, u"add-carrier-error"_s);

    // Spaces instead of nothing, so a plain check for an empty field would let this name through.
    typeText(name, u"   "_s);
    typeText(phone, u"  "_s);
    click(open, u"add-carrier-save"_s);
    EXPECT_EQ(error->text(), u"Enter the carrier name."_s);
    // Filtered by method, because the report was already read from the same path with GET.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/seller/carriers"_s).isEmpty());

    typeText(name, u" Mylerz "_s, Typing::replace);
    click(open, u"add-carrier-save"_s);
    // The label already shows the message about the blank name, so being visible is not enough and
    // the text has to change too.
    ASSERT_TRUE(waitUntil([&] { return error->isVisible() && error->text() == u"name taken"_s; }));
    // The name goes out trimmed and the blank phone is left out, while the field itself keeps its
    // spaces.
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/carriers"_s), JsonIs(R"({"name":"Mylerz"})"));
    EXPECT_EQ(name->text(), u" Mylerz "_s);
    EXPECT_TRUE(name->isEnabled());

    typeText(phone, u" 0100 "_s, Typing::replace);
    click(open, u"add-carrier-save"_s);
    const std::optional<SellerCarrier> added = waitForTask(std::move(task));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->id, u"7"_s);
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/carriers"_s), JsonIs(R"({"name":"Mylerz","phone":"0100"})"));
    waitForTask(container().read(sellerCarriersProvider.future()));
    // One read from before the dialog and one from the line above.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/seller/carriers"_s).size(), 2) << "the carrier lists read again";
}

TEST_F(AddCarrierDialogTest, AnAddedCarrierReadsTheWatchedReportAgainAndAFailedAddDoesNot) {
    adds.reply(422, R"({"message":"name taken"})").reply(200, R"({"data":{"id":7,"name":"Mylerz"}})");
    carriers.reply(200, R"({"data":{"carriers":[]}})");
    // Held to the end of the test, so the report stays watched and has to load again by itself,
    // with no read from the test.
    const ProviderSubscription report = watchedReport();
    auto task = start();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    typeText(findByKey<QLineEdit>(open, u"add-carrier-name"_s), u"Mylerz"_s);
    click(open, u"add-carrier-save"_s);
    auto* error = findByKey<QLabel>(open, u"add-carrier-error"_s);
    ASSERT_TRUE(waitUntil([&] { return error->isVisible() && error->text() == u"name taken"_s; }));
    EXPECT_FALSE(reportState().isLoading());
    // Still the first load: the refused add caused no other.
    EXPECT_EQ(carriers.hits(), 1);

    // The name is still in its field, so a second click is enough to try again.
    click(open, u"add-carrier-save"_s);
    ASSERT_TRUE(waitForTask(std::move(task)));
    // Waits for the end of the reload as well as the second request, since the request may be
    // counted before its answer has been taken in.
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() == 2 && !reportState().isLoading(); }));
}
