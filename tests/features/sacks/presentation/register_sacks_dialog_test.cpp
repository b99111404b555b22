/*
 * Covers the registration of sacks at two levels. The first tests call the plain functions that
 * find what is wrong with the typed input and turn it into the values to send. The others open the
 * real dialog over a fake backend, wait for its three lookups to fill the pickers, fill the form
 * and compare the posted body. The dialog runs as a task whose end is recorded in the fixture's
 * result, which is how a test tells an open dialog from one that closed with or without a
 * registration.
 */
#include "features/sacks/presentation/register/register_sacks_dialog.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/buttons/app_button.h"
#include "features/sacks/presentation/register/sack_registration_checks.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Gives codes from 10000 upwards, joined by blanks. With repeatOne the last becomes a copy of the
// first, so 201 codes hold 200 distinct ones, 10000 to 10199. That needs a count of at least 1.
QString codesText(int count, bool repeatOne) {
    QStringList codes;
    for (int i = 0; i < count; ++i) codes << QString::number(10000 + i);
    if (repeatOne) codes[count - 1] = codes[0];
    return codes.join(u' ');
}

// An input that passes the checks, counted by number and not by codes. A case edits just the field
// it is about, so any message found comes from that edit.
SackRegistrationInput filled(std::function<void(SackRegistrationInput&)> edit = {}) {
    SackRegistrationInput input{.companyId = u"m1"_s,
                                .from = u"Cairo"_s,
                                .to = u"Damanhour"_s,
                                .governorate = u"البحيرة"_s,
                                .count = u"5"_s};
    if (edit) edit(input);
    return input;
}

}  // namespace

TEST(SackRegistrationChecks, OnlyWhatIsShownIsCheckedAndEachFieldSaysWhatIsWrong) {
    ScopedLanguage english(u"en"_s);
    struct Case {
        const char* name;
        SackRegistrationInput input;
        // A field left out here means that no message is expected for it.
        SackRegistrationProblems problems;
    };
    const QString tooMany = u"Up to 200 sacks at a time."_s;
    const QString invalid = u"A valid number."_s;
    const Case cases[] = {
        {"nothing filled",
         SackRegistrationInput{.from = u"  "_s},
         {.company = u"Choose the company."_s,
          .from = u"Where from?"_s,
          .to = u"Where to?"_s,
          .governorate = u"Choose the governorate."_s,
          .count = u"Type the number."_s}},
        {"everything right", filled(), {}},
        {"zero sacks", filled([](auto& i) { i.count = u"0"_s; }), {.count = u"Type the number."_s}},
        {"200 sacks", filled([](auto& i) { i.count = u"200"_s; }), {}},
        {"201 sacks", filled([](auto& i) { i.count = u"201"_s; }), {.count = tooMany}},
        {"more than an integer holds", filled([](auto& i) { i.count = u"99999999999999999999"_s; }),
         {.count = u"Type the number."_s}},
        {"codes on, none typed", filled([](auto& i) { i.usesCodes = true; i.codes = u" ,; "_s; }),
         {.codes = u"Type the sack codes."_s}},
        {"codes on, the hidden number not checked", filled([](auto& i) { i.usesCodes = true; i.codes = u"A1"_s; i.count = {}; }),
         {}},
        {"201 distinct codes", filled([](auto& i) { i.usesCodes = true; i.codes = codesText(201, false); }),
         {.codes = tooMany}},
        {"201 codes, one a repeat", filled([](auto& i) { i.usesCodes = true; i.codes = codesText(201, true); }), {}},
        {"a price of letters", filled([](auto& i) { i.price = u"abc"_s; }), {.price = invalid}},
        {"a negative price", filled([](auto& i) { i.price = u"-5"_s; }), {.price = invalid}},
        {"an infinite price", filled([](auto& i) { i.price = u"inf"_s; }), {.price = invalid}},
        {"a price that is no number", filled([](auto& i) { i.price = u"nan"_s; }), {.price = invalid}},
        {"a price in Arabic digits", filled([](auto& i) { i.price = u"١٢٫٥"_s; }), {}},
        {"parcels past an integer", filled([](auto& i) { i.parcels = u"99999999999999999999"_s; }), {.parcels = invalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SackRegistrationProblems found = sackRegistrationProblems(c.input);
        // Compares all the fields in each case, so a message on a field the case did not touch
        // fails too.
        EXPECT_EQ(found.company, c.problems.company);
        EXPECT_EQ(found.from, c.problems.from);
        EXPECT_EQ(found.to, c.problems.to);
        EXPECT_EQ(found.governorate, c.problems.governorate);
        EXPECT_EQ(found.count, c.problems.count);
        EXPECT_EQ(found.codes, c.problems.codes);
        EXPECT_EQ(found.price, c.problems.price);
        EXPECT_EQ(found.parcels, c.problems.parcels);
        EXPECT_EQ(found.any(), c.problems.any());
    }
}

TEST(SackRegistrationChecks, TheValuesSentAreTheCodesOrTheNumberAndThePriceWhenGiven) {
    const SackRegistrationValues byCount = sackRegistrationValues(filled([](auto& i) {
        // The switch decides, not what was typed: with usesCodes off the codes are dropped and the
        // count of 5 is used.
        i.codes = u"A1 A2"_s;  // hidden: not sent
        i.price = u" 12.5 "_s;
        i.parcels = u"3"_s;
    }));
    EXPECT_TRUE(byCount.codes.isEmpty());
    EXPECT_EQ(byCount.count, 5);
    EXPECT_EQ(byCount.price, 12.5);
    EXPECT_EQ(byCount.parcels, 3);

    const SackRegistrationValues byCodes =
        sackRegistrationValues(filled([](auto& i) { i.usesCodes = true; i.codes = codesText(201, true); }));
    // The 201 typed codes shrink to 200 because the repeat is removed. The count is 0 although the
    // input still says 5, so codes and a number are never both given.
    EXPECT_EQ(byCodes.codes.size(), 200);
    EXPECT_EQ(byCodes.count, 0);
    // A price that was not typed stays absent instead of turning into 0, which would be a price.
    EXPECT_EQ(byCodes.price, std::nullopt);
    EXPECT_EQ(byCodes.parcels, std::nullopt);
}

namespace {

class RegisterSacksDialogTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    FakeRoute& companies = backend.on("GET", u"/api/v1/profiles"_s);
    FakeRoute& couriers = backend.on("GET", u"/api/v1/couriers"_s);
    FakeRoute& groups = backend.on("POST", u"/api/v1/whatsapp/gateway"_s);
    FakeRoute& registration = backend.on("POST", u"/api/v1/sacks"_s);
    // Two levels: the outer one is empty while the dialog is open and set when its task ends. The
    // inner one is empty when the dialog was closed without registering.
    std::optional<std::optional<SackRegistration>> result;
    // Found inside window and not owned here. Once window is gone it serves only as a sign that a
    // dialog had been opened.
    AppDialog* dialog = nullptr;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Zeta comes first on purpose, to show that the picker sorts. The two companies also carry
        // their names in different places, one at the top level and one under profile.
        companies.reply(200, R"({"data":[{"id":"m2","name":"Zeta"},{"id":"m1","profile":{"store_name":"Alpha Co"}}]})");
        couriers.reply(200, R"({"data":[{"id":"c1","full_name":"Omar"}]})");
        groups.reply(200, R"({"groups":[{"jid":"1@g.us","subject":"Branch group"}]})");
        window->resize(900, 1100);
        window->show();
    }
    void TearDown() override {
        // Must come before the wait below, since it is what ends a dialog still open.
        window.reset();
        // The dialog's task ends with its window; it must end while the fixture stands.
        if (dialog) EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    // Opens the dialog and waits until the lookups have filled the company and group pickers. It
    // expects the replies from SetUp: two companies, and None plus one group. A test with other
    // lookups has to open the dialog itself.
    void open() {
        launch(
            [this]() -> QCoro::Task<> { result = co_await showRegisterSacksDialog(window.get(), rootContainer()); }(),
            "Opening the registration dialog");
        dialog = waitForOpenDialog(*window);
        ASSERT_NE(dialog, nullptr);
        // Counts the requests of the whole test, so when a dialog is opened again this holds at
        // once and the waits on the pickers do the work.
        ASSERT_TRUE(waitUntil([&] { return backend.requests().size() >= 3; }));
        ASSERT_TRUE(waitUntil([&] { return combo("register-sacks-company")->count() == 2; }));
        ASSERT_TRUE(waitUntil([&] { return combo("register-sacks-group")->count() == 2; }));
    }
    template <typename T = QWidget>
    T* part(const char* key) {
        return findByKey<T>(dialog, QString::fromLatin1(key));
    }
    QComboBox* combo(const char* key) { return part<QComboBox>(key); }
    // QComboBox emits activated only when a user chooses an entry, not on setCurrentIndex, so the
    // helper emits it to act like a real choice.
    void pick(const char* key, int index) {
        QComboBox* box = combo(key);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Returns what a user would see: a line that is missing or hidden counts as no error, even if
    // it still holds an old text.
    QString error(const char* key) {
        auto* line = part<QLabel>(key);
        return line && line->isVisibleTo(dialog) ? line->text() : QString();
    }
    // Index 0 is Alpha Co with the id m1, because the picker is sorted, and governorate 1 is
    // الجيزة. The blanks around Cairo must be gone in the posted body.
    void fillForm() {
        pick("register-sacks-company", 0);
        part<QLineEdit>("register-sacks-from")->setText(u" Cairo "_s);
        part<QLineEdit>("register-sacks-to")->setText(u"Damanhour"_s);
        pick("register-sacks-governorate", 1);
        part<QLineEdit>("register-sacks-count")->setText(u"4"_s);
    }
};

}  // namespace

TEST_F(RegisterSacksDialogTest, TheLookupsFillThePickersInTheirOrder) {
    open();
    // Alpha Co stands second in the reply, and its name comes from the store name in its profile.
    EXPECT_EQ(combo("register-sacks-company")->itemText(0), u"Alpha Co"_s);
    EXPECT_EQ(combo("register-sacks-company")->itemText(1), u"Zeta"_s);
    EXPECT_EQ(combo("register-sacks-company")->currentIndex(), -1) << "nothing chosen at first";
    EXPECT_FALSE(part("register-sacks-company-caption")->isVisibleTo(dialog));
    // open does not wait for the couriers, so the test does it here before reading their picker.
    ASSERT_TRUE(waitUntil([&] { return combo("register-sacks-courier")->count() == 2; }));
    EXPECT_EQ(combo("register-sacks-courier")->itemText(0), u"Later"_s);
    EXPECT_EQ(combo("register-sacks-courier")->itemText(1), u"Omar"_s);
    EXPECT_EQ(combo("register-sacks-group")->itemText(0), u"None"_s);
    EXPECT_EQ(combo("register-sacks-group")->itemText(1), u"Branch group"_s);
    EXPECT_EQ(combo("register-sacks-governorate")->itemText(0), u"القاهرة"_s) << "Arabic in both languages";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).size(), 1);
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/sacks"_s).size(), 0);
}

TEST_F(RegisterSacksDialogTest, WithoutCompaniesOrGroupsTheCaptionsSayWhatToDoFirst) {
    // The replies are swapped before the dialog opens, because it asks for them as soon as it is
    // shown.
    companies.clear().reply(200, R"({"data":[]})");
    groups.clear().reply(500, R"({"message":"not linked"})");
    launch([this]() -> QCoro::Task<> { result = co_await showRegisterSacksDialog(window.get(), rootContainer()); }(),
           "Opening the registration dialog");
    dialog = waitForOpenDialog(*window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return part("register-sacks-company-caption")->isVisibleTo(dialog); }));
    // The failed group lookup does not block the dialog: it turns into this caption, and the
    // picker keeps only its None entry.
    ASSERT_TRUE(waitUntil([&] {
        return part<ThemedText>("register-sacks-group-caption")->text() ==
               u"Link the company WhatsApp first to see the groups."_s;
    }));
    EXPECT_EQ(combo("register-sacks-group")->count(), 1);
    // With no company to choose, confirm has to stop at the checks and send nothing.
    click(part("register-sacks-submit"));
    EXPECT_EQ(error("register-sacks-company-error"), u"Choose the company."_s);
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/sacks"_s).size(), 0);
}

TEST_F(RegisterSacksDialogTest, TheSwitchSendsTheCodesInsteadOfTheNumberAndAFailureStaysInTheDialog) {
    // The first confirm is refused by the server and the second accepted, with nothing changed on
    // the form in between.
    registration.reply(422, R"({"message":"Merchant not found"})")
        .reply(200, R"({"data":{"sacks":[{"id":"s1","code":"A1"},{"id":"s2","code":"B2"}],"runsheet_id":9}})");
    open();
    fillForm();
    pick("register-sacks-courier", 1);
    pick("register-sacks-group", 1);
    // fillForm has already typed 4 as the number. The switch hides that field, and the body below
    // must not contain a count.
    part<QCheckBox>("register-sacks-codes-switch")->setChecked(true);
    EXPECT_FALSE(part("register-sacks-count")->isVisibleTo(dialog));
    // Mixed separators and case, with one repeat: a1, b2 and A1 become A1 and B2.
    part<QPlainTextEdit>("register-sacks-codes")->setPlainText(u"a1, b2;A1"_s);
    part<QLineEdit>("register-sacks-price")->setText(u"12.5"_s);
    click(part("register-sacks-submit"));
    ASSERT_TRUE(waitUntil([&] { return !error("register-sacks-failure").isEmpty(); }));
    EXPECT_EQ(error("register-sacks-failure"), u"Merchant not found"_s);
    // The comparison covers the whole body. Parcels were left blank, so that field must be absent
    // as well.
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"merchant_id":"m1","origin":"Cairo","destination":"Damanhour","city":"الجيزة",
                   "codes":["A1","B2"],"shipping_cost":12.5,"courier_id":"c1",
                   "receiver_group_jid":"1@g.us","receiver_group_name":"Branch group"})"));
    EXPECT_FALSE(result) << "the dialog stays open";
    // The codes are tidied for sending only; the field keeps the text as it was typed, ready for
    // the retry.
    EXPECT_EQ(part<QPlainTextEdit>("register-sacks-codes")->toPlainText(), u"a1, b2;A1"_s);

    click(part("register-sacks-submit"));
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->sacks.size(), 2);
    EXPECT_EQ((*result)->runsheetId, 9);
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/sacks"_s).size(), 2) << "a confirm again sends again";
}

TEST_F(RegisterSacksDialogTest, ChecksRunOnConfirmOnlyAndWhileSendingNothingReacts) {
    ReplyGate held;
    // The gate holds the reply back, which keeps the dialog in its sending state for as long as
    // the test needs.
    registration.reply(FakeReply(200, R"({"data":{"sacks":[]}})").heldBy(held));
    open();
    part<QLineEdit>("register-sacks-price")->setText(u"-5"_s);
    EXPECT_EQ(error("register-sacks-price-error"), QString()) << "no check while typing";
    click(part("register-sacks-submit"));
    EXPECT_EQ(error("register-sacks-price-error"), u"A valid number."_s);
    // One confirm reports the problems together: the bad price and the missing number both show.
    EXPECT_EQ(error("register-sacks-count-error"), u"Type the number."_s);
    // The price is optional, so clearing it is enough to make it valid, and it is then missing
    // from the body.
    part<QLineEdit>("register-sacks-price")->clear();
    fillForm();
    click(part("register-sacks-submit"));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/sacks"_s).size() == 1; }));
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"merchant_id":"m1","origin":"Cairo","destination":"Damanhour","city":"الجيزة","count":4})"));
    // While the post is under way the close button is disabled, so the dialog cannot end before
    // the answer is known.
    EXPECT_FALSE(dialog->findChild<QWidget*>(u"app_dialog_close"_s)->isEnabled());
    EXPECT_EQ(dialog->findChild<QWidget*>(u"app_dialog_close"_s)->toolTip(), u"Cancel"_s);
    // Both must be ignored. A second post would raise the count checked at the end, and a close by
    // Escape would leave the inner result empty.
    click(part("register-sacks-submit"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    held.release();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->has_value());
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/sacks"_s).size(), 1);
}

TEST_F(RegisterSacksDialogTest, TheCloseButtonEndsWithNothing) {
    open();
    click(dialog->findChild<QWidget*>(u"app_dialog_close"_s));
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // The task has ended, but without a registration: the outer level is set and the inner one
    // empty.
    EXPECT_FALSE(result->has_value());
}

TEST_F(RegisterSacksDialogTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // Without this the result of the previous look would satisfy the wait at the end of the
        // loop at once, before the new dialog had closed.
        result.reset();
        open();
        // Confirming the empty form brings up the error lines, so the pictures show them in both
        // the look's theme and its language.
        click(part("register-sacks-submit"));
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"register_sacks_"_s + QString::fromLatin1(look.name))));
        click(dialog->findChild<QWidget*>(u"app_dialog_close"_s));
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    }
    // Puts the application-wide theme back, as the loop leaves the last look's theme in force.
    applyThemeToApplication(AppTheme::lightTheme());
}
