/*
 * Drives the real hub list screen against scripted backend replies: cards, the empty and error
 * states, the add dialog and the gallery pictures. A test queues its replies first, opens the
 * screen, then waits for each result, because reads and saves finish asynchronously. The root
 * container, the language and the theme belong to the whole process, so whatever a test changes
 * there has to be put back.
 */
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/operations/presentation/hubs/hub_card.h"
#include "features/operations/presentation/hubs/hub_list_screen.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QByteArray twoHubs = R"({"data":[{"id":1,"name":"Nasr City","city":"Cairo","code":"NC"},
                                       {"id":2,"name":"Dokki","city":"Giza","code":"","is_active":false}]})";

// The hub list over a fake backend, the hub list read afresh.
class HubListScreenTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<HubListScreen> screen;

    // The root container outlives a single test, so without this a repository built for an earlier
    // test could still serve its hubs here.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        rootContainer().invalidate(hubRepositoryProvider);
    }
    // The screen goes first, so it is not alive while the language and layout direction change or
    // while the base fixture shuts down. Arabic is restored because one test switches to English.
    void TearDown() override {
        screen.reset();
        AppLocaleRegistry::update(u"ar"_s);
        applyLanguageChange(Qt::RightToLeft);
        ShipmentBackendTest::TearDown();
    }

    void open() {
        screen = std::make_unique<HubListScreen>();
        screen->resize(900, 700);
        screen->show();
    }
    int listReads() const { return int(backend.requestsTo("GET", u"/api/v1/hubs"_s).size()); }
    QStringList cardLines() const {
        QStringList lines;
        for (HubCard* card : screen->findChildren<HubCard*>())
            if (card->parentWidget())
                lines << findByKey<ThemedText>(card, u"hub-card-name"_s)->text() + u" / "_s +
                             findByKey<ThemedText>(card, u"hub-card-place"_s)->text();
        return lines;
    }
    // Searches the whole window, as a toast need not be a child of the screen. Without a toast the
    // result is an empty string, so it can be polled.
    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    AppDialog* openDialog() {
        click(screen.get(), u"hub-list-add"_s);
        return waitForOpenDialog(*screen);
    }
};

}  // namespace

TEST_F(HubListScreenTest, EveryHubIsACardInTheBackendsOrderTheCodeOnlyWhenItHasOne) {
    backend.on("GET", u"/api/v1/hubs"_s).reply(200, twoHubs);
    open();
    ASSERT_TRUE(waitUntil([&] { return cardLines().size() == 2; }));
    EXPECT_EQ(cardLines(), (QStringList{u"Nasr City / Cairo • NC"_s, u"Dokki / Giza"_s}));
}

TEST_F(HubListScreenTest, NoHubsOfferTheFirstOneAndAFailureOffersARetry) {
    // Replies are used up in order: the first read fails, and the retry gets the empty list. That
    // makes the two reads counted below.
    backend.on("GET", u"/api/v1/hubs"_s).reply(500, R"({"message":"down"})").reply(200, R"({"data":[]})");
    AppLocaleRegistry::update(u"en"_s);
    applyLanguageChange(Qt::LeftToRight);
    open();
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen.get(), u"async_error"_s)->isVisible(); }));
    click(screen.get(), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen.get(), u"async_empty"_s)->isVisible(); }));
    EXPECT_EQ(listReads(), 2);
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"No branches configured yet"_s);
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_message"_s)->text(),
              u"Add the company's first branch"_s);
    click(screen.get(), u"app_empty_action"_s);
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    dialog->dismiss();
}

TEST_F(HubListScreenTest, ADialogThatFailsKeepsWhatWasTypedAndASavedHubReachesTheList) {
    // Holds back the first answer to the save, so the dialog can be observed while its request is
    // still under way.
    ReplyGate gate;
    backend.on("GET", u"/api/v1/hubs"_s)
        .reply(200, R"({"data":[]})")
        .reply(200, R"({"data":[{"id":7,"name":"Nasr City","city":"Cairo"}]})");
    backend.on("POST", u"/api/v1/hubs"_s)
        .reply(FakeReply(422, R"({"message":"code taken"})").heldBy(gate))
        .reply(201, R"({"data":{"id":7,"name":"Nasr City","city":"Cairo"}})");
    open();
    // The dialog may be deleted once the save succeeds. QPointer then turns null instead of
    // dangling, which the wait after the second save relies on.
    QPointer<AppDialog> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);

    // Saving the empty form marks both required fields in one go and sends nothing.
    click(dialog, u"create-hub-save"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"create-hub-name-error"_s)->text(), u"اكتب اسم الفرع"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"create-hub-city-error"_s)->text(), u"اكتب المدينة"_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/hubs"_s).isEmpty());

    // The blanks are deliberate: the posted body must hold trimmed values and, since the code is
    // blanks alone, no code key at all.
    typeText(findByKey<QLineEdit>(dialog, u"create-hub-name"_s), u" Nasr City "_s);
    typeText(findByKey<QLineEdit>(dialog, u"create-hub-code"_s), u"   "_s);
    typeText(findByKey<QLineEdit>(dialog, u"create-hub-city"_s), u"Cairo "_s);
    typeText(findByKey<QPlainTextEdit>(dialog, u"create-hub-address"_s), u" Abbas St "_s);
    auto* save = findByKey<AppButton>(dialog, u"create-hub-save"_s);
    click(save);
    // Request 1 was the list read on opening, so the second one is the save.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_TRUE(save->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"create-hub-cancel"_s)->isEnabled());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !save->isLoading(); }));
    EXPECT_EQ(lastSnack(), u"The branch was not added: code taken"_s);
    EXPECT_TRUE(dialog->isVisible());
    // The field keeps its outer blanks after the failure; trimming touches the request and not
    // what the user typed.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"create-hub-name"_s)->text(), u" Nasr City "_s);

    click(save);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/hubs"_s).last().body,
                JsonIs(R"({"name":"Nasr City","city":"Cairo","address":"Abbas St"})"));
    // The dialog's runner shows the snackbar a turn after the dialog has gone.
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم إضافة الفرع"_s; })) << lastSnack().toStdString();
    // The new card comes from the second scripted list reply, so the save must have caused another
    // read.
    ASSERT_TRUE(waitUntil([&] { return cardLines() == QStringList{u"Nasr City / Cairo"_s}; }));
}

TEST_F(HubListScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/hubs"_s).reply(200, twoHubs);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // Forces a new read for each look, so the new screen does not show hubs kept from the look
        // before.
        rootContainer().invalidate(hubRepositoryProvider);
        open();
        ASSERT_TRUE(waitUntil([&] { return cardLines().size() == 2; }));
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"hub_list_"_s + QString::fromLatin1(look.name))));
        screen.reset();
    }
    // TearDown restores the language but not the theme, so the light theme is put back here for
    // later tests.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
