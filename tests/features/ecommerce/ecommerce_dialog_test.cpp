/*
 * Drives the dialog that connects a store, inside the real integrations screen over a fake
 * backend. A test sets the replies, opens the dialog, types into fields found by key and presses
 * connect, then looks at the request sent, the error line and whether the dialog is still open.
 * WooCommerce and EasyOrders post their credentials to the stores path, while Shopify asks for an
 * approval address and opens it in the system's browser. Work runs asynchronously, so results are
 * waited for before they are checked.
 */
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"
#include "features/ecommerce/presentation/screens/ecommerce_integrations_screen.h"
#include "features/ecommerce/presentation/widgets/connect_store_dialog.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/fake_link_opener.h"
#include "ecommerce_screen_fixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString connectStoresPath = u"/api/v1/integrations/stores"_s;

class ConnectStoreDialogTest : public EcommerceScreenTest {
protected:
    // Null until openDialog() finds it. The form belongs to the dialog, so it must be looked up
    // again for each dialog opened.
    ConnectStoreForm* form = nullptr;

    void openDialog() {
        auto& page = open<EcommerceIntegrationsScreen>();
        // The first three store reads must be over, because tests later tell a reload from no
        // reload by this count.
        ASSERT_TRUE(waitUntil([&] { return reads(connectStoresPath) >= 3; }));
        // Launched without waiting for its result, so the test can work with the dialog while it
        // is open.
        launch(page.openConnectDialog(), "test");
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        ASSERT_NE(dialog, nullptr);
        form = dialog->findChild<ConnectStoreForm*>();
        ASSERT_NE(form, nullptr);
    }
    QLineEdit* field(const char* key) const { return findByKey<QLineEdit>(form, QString::fromLatin1(key)); }
    // Gives an empty string while the line is hidden, even if it still holds text, so waiting for
    // a non-empty result means waiting for a message the user can see.
    QString errorLine() const {
        auto* line = findByKey<ThemedText>(form, u"connect-error"_s);
        return line->isVisibleTo(form) ? line->text() : QString();
    }
    // A closed dialog may remain a child of the window until it is deleted, so only visible ones
    // count.
    bool dialogOpen() const {
        for (AppDialog* dialog : screen->window()->findChildren<AppDialog*>())
            if (dialog->isVisible()) return true;
        return false;
    }
    void press() { click(form->connectButton()); }
    QList<RecordedRequest> connects() const { return backend.requestsTo("POST", connectStoresPath); }
};

}  // namespace

// Both kinds share the credential fields: the key typed for WooCommerce goes as the EasyOrders API key.
TEST_F(ConnectStoreDialogTest, AConsumerKeyTypedThenEasyOrdersGoesAsTheApiKeyTrimmedAndLeavesTheFields) {
    backend.on("POST", connectStoresPath).reply(200, R"({"data":{"id":"s9","merchant_id":"m1","provider":"easyorders"}})");
    openDialog();
    form->setProvider(u"woocommerce"_s);
    // The spaces around this value and the next two are there to show that trimming happens before
    // sending.
    typeText(field("connect-store-name"), u"  متجر النيل  "_s);
    typeText(field("connect-store-address"), u" https://nile.example/shop "_s);
    typeText(field("connect-first-key"), u" ck_live_123 "_s);
    EXPECT_EQ(field("connect-first-key")->echoMode(), QLineEdit::Password);
    // Switching the kind keeps what was typed and only changes the field's label and meaning. The
    // same text that would go as consumerKey for WooCommerce now goes as apiKey.
    form->setProvider(u"easyorders"_s);
    EXPECT_EQ(findByKey<QLabel>(form, u"connect-first-key-label"_s)->text(), u"EasyOrders API key"_s);
    EXPECT_TRUE(findByKey<QWidget>(form, u"connect-easyorders-note"_s)->isVisibleTo(form));
    press();
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); })) << "a successful connect closes the dialog";
    ASSERT_EQ(connects().size(), 1);
    const Json body = Json::parse(connects().first().body.toStdString());
    EXPECT_EQ(body["provider"], "easyorders");
    EXPECT_EQ(body["apiKey"], "ck_live_123");
    EXPECT_FALSE(body.contains("webhookSecret")) << "an empty webhook secret is accepted and not sent";
    EXPECT_EQ(body["store_name"], "متجر النيل");
    EXPECT_EQ(body["store_url"], "https://nile.example/shop");
    EXPECT_EQ(body["store_domain"], "nile.example");
    EXPECT_TRUE(waitUntil([&] { return reads(connectStoresPath) >= 4; })) << "the store list is read again";
}

TEST_F(ConnectStoreDialogTest, RequiredFieldsStopTheSubmitAndShopifyNeedsNoCredentials) {
    openDialog();
    form->setProvider(u"woocommerce"_s);
    // Three spaces count as empty, so the name fails the required check just like the fields left
    // untouched.
    typeText(field("connect-store-name"), u"   "_s);
    press();
    EXPECT_EQ(findByKey<QLabel>(form, u"connect-store-name-error"_s)->text(), u"مطلوب"_s);
    EXPECT_TRUE(findByKey<QLabel>(form, u"connect-first-key-error"_s)->isVisibleTo(form));
    EXPECT_TRUE(findByKey<QLabel>(form, u"connect-store-address-error"_s)->isVisibleTo(form));
    EXPECT_TRUE(backend.requestsTo("POST", connectStoresPath).isEmpty());
    // Shopify hides the credentials and does not ask for them.
    typeText(field("connect-first-key"), u"typed"_s);
    // The key typed just before stays behind in a field that is now hidden, which sets up the
    // check that it isn't sent.
    form->setProvider(u"shopify"_s);
    EXPECT_FALSE(field("connect-first-key")->isVisibleTo(form));
    EXPECT_TRUE(findByKey<QWidget>(form, u"connect-shopify-note"_s)->isVisibleTo(form));
    backend.on("POST", u"/api/v1/integrations/shopify/oauth/start"_s)
        .reply(200, R"({"data":{"authorizationUrl":"https://nile.myshopify.com/admin/oauth/authorize?client_id=1"}})");
    // Replaces the text, because the field still holds the three spaces typed earlier.
    typeText(field("connect-store-name"), u"Nile"_s, Typing::replace);
    typeText(field("connect-store-address"), u" nile.myshopify.com "_s);
    press();
    ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }));
    const auto started = backend.requestsTo("POST", u"/api/v1/integrations/shopify/oauth/start"_s);
    ASSERT_EQ(started.size(), 1);
    // Compares the whole body, so an extra member, such as the key typed before the switch, would
    // fail.
    EXPECT_EQ(Json::parse(started.first().body.toStdString()),
              Json::parse(R"({"storeName":"Nile","storeDomain":"nile.myshopify.com"})"));
    // The address is opened exactly once, and its host is that of the store in the backend's
    // answer.
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 1);
    EXPECT_EQ(platform.linkOpener().openedUrls().first().host(), u"nile.myshopify.com"_s);
    EXPECT_EQ(reads(connectStoresPath), 3) << "a Shopify start reloads nothing";
}

TEST_F(ConnectStoreDialogTest, AnApprovalPageTheSystemRefusesKeepsTheDialogOpenSayingSo) {
    // Makes the system refuse to open a link, so the backend succeeds and only the last step
    // fails.
    platform.linkOpener().setOpens(false);
    backend.on("POST", u"/api/v1/integrations/shopify/oauth/start"_s)
        .reply(200, R"({"data":{"authorizationUrl":"https://nile.myshopify.com/admin/oauth"}})");
    openDialog();
    // No kind is chosen first: a new form starts on Shopify, whose start path is the one given a
    // reply here.
    typeText(field("connect-store-name"), u"Nile"_s);
    typeText(field("connect-store-address"), u"nile.myshopify.com"_s);
    press();
    ASSERT_TRUE(waitUntil([&] { return !errorLine().isEmpty(); }));
    EXPECT_EQ(errorLine(), u"مقدرناش نفتح صفحة الموافقة"_s);
    EXPECT_TRUE(dialogOpen());
    // The merchant can press again without typing anything anew.
    EXPECT_TRUE(form->connectButton()->isEnabled());
}

// The credentials go once: a failed connect keeps the dialog, its name and address, and shows the
// friendly message, never the credentials.
TEST_F(ConnectStoreDialogTest, AFailedConnectShowsTheErrorLineWithoutTheCredentialsAndIsBusyMeanwhile) {
    // Holds back the reply until release(), so the busy state can be examined. Otherwise the
    // answer might arrive before the checks run.
    ReplyGate held;
    backend.on("POST", connectStoresPath).reply(FakeReply(422, R"({"message":"The store refused the key"})").heldBy(held));
    openDialog();
    form->setProvider(u"woocommerce"_s);
    typeText(field("connect-store-name"), u"Nile"_s);
    typeText(field("connect-store-address"), u"nile.example"_s);
    typeText(field("connect-first-key"), u"ck_secret_9"_s);
    typeText(field("connect-second-key"), u"cs_secret_7"_s);
    press();
    ASSERT_TRUE(backend.waitForRequest(4));
    ASSERT_TRUE(waitUntil([&] { return form->connectButton()->isLoading(); }));
    // While the request is running, the dialog can't be cancelled and the kind can't be changed.
    EXPECT_FALSE(form->cancelButton()->isEnabled());
    EXPECT_FALSE(findByKey<QWidget>(form, u"connect-provider"_s)->isEnabled());
    EXPECT_TRUE(field("connect-first-key")->text().isEmpty()) << "the fields keep no copy once sent";
    EXPECT_TRUE(field("connect-second-key")->text().isEmpty());
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !errorLine().isEmpty(); }));
    EXPECT_TRUE(errorLine().contains(u"The store refused the key"_s)) << errorLine().toStdString();
    // Both typed credentials contain the word "secret", so this one search covers the two of them.
    EXPECT_FALSE(errorLine().contains(u"secret"_s));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(field("connect-store-name")->text(), u"Nile"_s);
    EXPECT_TRUE(form->connectButton()->isEnabled());
    // Read from the recorded request, this shows that emptying the fields didn't empty what was
    // sent.
    const Json body = Json::parse(connects().first().body.toStdString());
    EXPECT_EQ(body["consumerKey"], "ck_secret_9");
    EXPECT_EQ(body["consumerSecret"], "cs_secret_7");
}

TEST_F(ConnectStoreDialogTest, AnEarlierPullsErrorShowsInTheErrorLineUntilTheNextOperation) {
    backend.on("POST", u"/api/v1/integrations/stores/s1/sync"_s).reply(422, R"({"message":"store asleep"})");
    // Opens the page and the dialog separately instead of through openDialog(), because the failed
    // pull has to happen between the two.
    auto& page = open<EcommerceIntegrationsScreen>();
    ASSERT_TRUE(waitUntil([&] { return reads(connectStoresPath) >= 3; }));
    // Uses the controller in the root container, the one the dialog reads, so the pull's error is
    // already in the shared state when the dialog opens.
    const auto pulled = waitForTask(rootContainer().read(ecommerceControllerProvider.notifier()).syncIntegration(u"s1"_s));
    EXPECT_FALSE(pulled);
    launch(page.openConnectDialog(), "test");
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    form = dialog->findChild<ConnectStoreForm*>();
    // Nothing has been pressed in the dialog yet: the message comes from the earlier pull.
    EXPECT_TRUE(errorLine().contains(u"store asleep"_s)) << errorLine().toStdString();
}

TEST_F(ConnectStoreDialogTest, TheDialogInEachLook) {
    // The connect is refused on purpose, so that each picture includes the error line.
    backend.on("POST", connectStoresPath).reply(422, R"({"message":"The store refused the key"})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the page is built, so its widgets are created in the
        // look being pictured.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openDialog();
        form->setProvider(u"easyorders"_s);
        typeText(field("connect-store-name"), u"متجر النيل"_s);
        typeText(field("connect-store-address"), u"nile-store-42"_s);
        typeText(field("connect-first-key"), u"eo_key"_s);
        press();
        // The picture is taken only once the message is visible, or it might catch the dialog
        // while it is still loading.
        ASSERT_TRUE(waitUntil([&] { return !errorLine().isEmpty(); }));
        EXPECT_TRUE(grabToPng(screen->window(), galleryImagePath(u"ecommerce_connect_"_s + QString::fromLatin1(look.name))));
        // Drops this look's window, so the next turn builds a new page and dialog.
        screen.reset();
    }
    // The theme belongs to the whole application and would outlast this test, so the light one is
    // put back for those that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}
