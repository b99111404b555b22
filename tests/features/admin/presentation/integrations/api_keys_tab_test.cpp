/*
 * Follows integration keys through the page: the state on each card, the dialog that creates one,
 * the secret shown afterwards, the revocation and the reloads. A test scripts the key list before
 * open(), since the tab reads it at once. Where two replies are chained, the first serves the
 * opening and the second the reload after a change, which is how the tests see that the list was
 * read again. The secret test also records the log messages, to show that the secret reaches none
 * of them.
 */
#include "features/admin/presentation/integrations/api_keys_tab.h"

#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integrations_fixture.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Every message logged while it lives, of any kind.
class LoggedMessages {
public:
    // Takes over Qt's message handler and keeps the one before it for the destructor to put back.
    // The list is emptied because it is shared by all instances and outlives them.
    LoggedMessages() : previous_(qInstallMessageHandler(&LoggedMessages::record)) { all().clear(); }
    ~LoggedMessages() { qInstallMessageHandler(previous_); }
    // Static because Qt takes a plain function as handler, which has no object to store into.
    static QStringList& all() {
        static QStringList messages;
        return messages;
    }

private:
    // Only stores the text; nothing is handed to the previous handler, so messages do not reach
    // the usual output while an instance lives.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { all().append(message); }
    QtMessageHandler previous_;
};

// Most fields are left out of k2 to k4 to show how a card copes without them. The expiry of k4
// carries no time zone and lies a day before the fixture's clock of 2 March 2026, 10:00.
const char* const keysWithEveryState = R"({"data":[
    {"id":"k1","name":"Live","key_prefix":"trv_1","scopes":["shipments:read","orders:sync"],
     "last_used_at":"2026-03-01T08:05:00Z","created_at":"2026-02-01T09:00:00Z"},
    {"id":"k2","name":"Off","is_active":false},
    {"id":"k3","name":"Gone","revoked_at":"2026-02-10T09:00:00Z","expires_at":"2026-02-11T09:00:00Z"},
    {"id":"k4","name":"Old","expires_at":"2026-03-01T09:00:00"}]})";

class ApiKeysTabTest : public IntegrationsScreenTest {
protected:
    QWidget* card(const char* id) { return shownByKey(page, u"api-key-"_s + QString::fromLatin1(id)); }
    static QString caption(QWidget* card, const char* key) {
        return findByKey<ThemedText>(card, QString::fromLatin1(key))->text();
    }
    // The dialog can be null when none opens, so callers assert it before use.
    AppDialog* openCreateDialog() {
        click(shownByKey(page, u"api-keys-create"_s));
        return waitForOpenDialog(*page->window());
    }
};

}  // namespace

TEST_F(ApiKeysTabTest, EachKeyCardShowsItsStateScopesAndTimes) {
    backend.on("GET", partnerKeysPath).reply(200, keysWithEveryState);
    open();
    struct Case {
        const char* id;
        const char* state;
        bool revocable;
    };
    const Case cases[] = {
        {"k1", "Active", true},
        {"k2", "Revoked", false},  // inactive without a revocation time
        {"k3", "Revoked", false},  // revoked and past its expiry
        {"k4", "Expired", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* shown = card(c.id);
        EXPECT_EQ(findByKey<AppStatusChip>(shown, u"api-key-state"_s)->label(), QString::fromLatin1(c.state));
        // Looks for the button's existence and not its visibility: a key that is revoked or
        // expired has no such button at all.
        EXPECT_EQ(shown->findChild<QWidget*>(u"api-key-revoke"_s) != nullptr, c.revocable);
    }
    QWidget* live = card("k1");
    QStringList scopes;
    for (AppStatusChip* chip : live->findChildren<AppStatusChip*>(u"api-key-scope"_s)) scopes << chip->label();
    // A scope with a known wording shows it in brackets. One without, such as orders:sync, repeats
    // its own code there.
    EXPECT_EQ(scopes, (QStringList{u"shipments:read (Read shipments)"_s, u"orders:sync (orders:sync)"_s}));
    // The prefix and the bullets sit between the Unicode marks U+2066 and U+2069, which keep them
    // left to right as one unit inside right-to-left text.
    EXPECT_EQ(caption(live, "api-key-prefix"), u"Prefix: \u2066trv_1••••••••••••••••\u2069"_s);
    // Times as read: a UTC time stays UTC.
    EXPECT_EQ(caption(live, "api-key-created"), u"Created: 2026/02/01 09:00"_s);
    EXPECT_EQ(caption(live, "api-key-last-used"), u"Last used: 2026/03/01 08:05"_s);
    // A key without an expiry has no expiry line, whereas a key never used still has its line,
    // with a text that says so.
    EXPECT_FALSE(live->findChild<QWidget*>(u"api-key-expires"_s));
    EXPECT_EQ(caption(card("k2"), "api-key-last-used"), u"Last used: Not used yet"_s);
    EXPECT_EQ(caption(card("k4"), "api-key-expires"), u"Expires: 2026/03/01 09:00"_s);
    EXPECT_EQ(findByKey<ThemedText>(card("k4"), u"api-key-expires"_s)->style().fontWeight, 700);
}

TEST_F(ApiKeysTabTest, ACreatedKeysSecretIsShownOnceEvenAfterAPressOutsideWhileCreating) {
    // Holds back the answer to the POST, so that the press outside the dialog falls while the key
    // is still being created.
    ReplyGate gate;
    const char* const secret = "trv_live_SECRET_0123456789abcdef";
    backend.on("GET", partnerKeysPath).reply(200, R"({"data":[]})").reply(200, R"({"data":[{"id":"k9","name":"Shop"}]})");
    backend.on("POST", partnerKeysPath)
        .reply(FakeReply(201, QByteArray(R"({"data":{"id":"k9","key_prefix":"trv_live","secret":")") + secret +
                                  R"("}})")
                   .heldBy(gate));
    open();
    // Named, so that it lives to the end of the test; a temporary would put the old handler back
    // at once. It starts after open(), so it covers the dialogs and not the sign-in.
    const LoggedMessages logged;
    AppDialog* dialog = openCreateDialog();
    ASSERT_TRUE(dialog);
    typeText(findByKey<QLineEdit>(dialog, u"api-key-name-field"_s), u"  Shop  "_s);
    // Ticked after the defaults, so it goes last.
    findByKey<QCheckBox>(dialog, u"api-key-scope-shipments:cancel"_s)->setChecked(true);
    auto* expiry = findByKey<QComboBox>(dialog, u"api-key-expiry"_s);
    // The entry is found by its data, the number of days. Ninety days after 2 March 2026, 10:00 is
    // 31 May, 10:00, the expires_at expected in the body below.
    expiry->setCurrentIndex(expiry->findData(90));
    click(dialog, u"api-key-create"_s);
    // The first request is the list read on opening, the second the POST now held at the gate.
    ASSERT_TRUE(backend.waitForRequest(2));
    pressOutsideCard(dialog);
    // Lets a close set off by the press take effect before the dialog is checked; without it the
    // check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays while the key is created";
    gate.release();

    AppDialog* shown = nullptr;
    // The create dialog may still be among the window's children when the secret's dialog opens.
    // So all of them are searched for the visible one that holds the secret, and shown is left
    // pointing at it.
    ASSERT_TRUE(waitUntil([&] {
        shown = page->window()->findChild<AppDialog*>();
        for (AppDialog* open : page->window()->findChildren<AppDialog*>())
            if (open->isVisible() && open->findChild<QLabel*>(u"api-secret-value"_s)) shown = open;
        return shown && shown->findChild<QLabel*>(u"api-secret-value"_s) && shown->isVisible();
    }));
    EXPECT_EQ(findByKey<QLabel>(shown, u"api-secret-value"_s)->text(), QString::fromLatin1(secret));
    // The name goes out without its outer spaces. The three scopes ticked by default come first,
    // then the one ticked by the test.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", partnerKeysPath)[0].body),
                JsonIs(R"({"name":"Shop","scopes":["shipments:read","shipments:write","shipping:quote","shipments:cancel"],
                           "expires_at":"2026-05-31T10:00:00.000"})"));

    pressOutsideCard(shown);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown->isVisible()) << "a press outside does not close the secret";
    auto* copy = findByKey<AppIconButton>(shown, u"api-secret-copy"_s);
    click(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(secret));
    EXPECT_EQ(copy->toolTip(), u"Copied!"_s);
    // The dialog may be deleted when it closes. The guarded pointer then turns null, so the wait
    // below can accept either a hidden or a deleted dialog.
    const QPointer<AppDialog> secretDialog(shown);
    click(shown, u"api-secret-done"_s);
    ASSERT_TRUE(waitUntil([&] { return !secretDialog || !secretDialog->isVisible(); }));
    // The card of k9 comes from the second scripted list, which proves the reload after the
    // creation.
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QWidget*>(u"api-key-k9"_s) != nullptr; }));
    // Checked last, so that showing, copying and closing are covered as well as the request.
    for (const QString& message : LoggedMessages::all())
        EXPECT_FALSE(message.contains(QString::fromLatin1(secret))) << message.toStdString();
    // The clipboard belongs to the whole process; clearing it keeps the secret from tests that run
    // later.
    QGuiApplication::clipboard()->clear();
}

TEST_F(ApiKeysTabTest, TheCreateDialogRefusesABlankNameAndNoScopeAndKeepsItsEntriesOnAFailure) {
    backend.on("GET", partnerKeysPath).reply(200, R"({"data":[]})");
    backend.on("POST", partnerKeysPath).reply(422, R"({"message":"Name taken"})");
    open();
    AppDialog* dialog = openCreateDialog();
    ASSERT_TRUE(dialog);
    auto* name = findByKey<QLineEdit>(dialog, u"api-key-name-field"_s);
    // Spaces alone count as no name.
    typeText(name, u"   "_s);
    click(dialog, u"api-key-create"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"api-key-name-error"_s)->text(), u"The key name is required"_s);
    // The field still holds the three spaces, so the text is replaced and not added to.
    typeText(name, u"Shop"_s, Typing::replace);
    // Some scopes start ticked, so each box is cleared. The name prefix leaves out check boxes
    // that are no scopes.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->objectName().startsWith(u"api-key-scope-"_s)) box->setChecked(false);
    click(dialog, u"api-key-create"_s);
    EXPECT_EQ(lastSnack(), u"Choose at least one permission"_s);
    // Both refusals come from the dialog itself, before anything is sent.
    EXPECT_TRUE(backend.requestsTo("POST", partnerKeysPath).isEmpty());

    findByKey<QCheckBox>(dialog, u"api-key-scope-shipping:quote"_s)->setChecked(true);
    click(dialog, u"api-key-create"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"The key was not created: "_s); }));
    // With the expiry left as it was, the body has no expires_at at all.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", partnerKeysPath)[0].body),
                JsonIs(R"({"name":"Shop","scopes":["shipping:quote"]})"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(name->text(), u"Shop"_s);
    // The button must work again after the failure, or the kept entries could not be sent a second
    // time.
    EXPECT_TRUE(findByKey<QWidget>(dialog, u"api-key-create"_s)->isEnabled());
}

TEST_F(ApiKeysTabTest, ARevocationIsConfirmedThenReloadsTheKeys) {
    // The slash in the id is deliberate: it must be escaped in the address, or it would split the
    // id into two path segments.
    backend.on("GET", partnerKeysPath)
        .reply(200, R"({"data":[{"id":"k/1","name":"Live"}]})")
        .reply(200, R"({"data":[{"id":"k/1","name":"Live","is_active":false}]})");
    backend.on("DELETE", partnerKeysPath + u"/k/1"_s).reply(204, "");
    open();
    click(shownByKey(card("k/1"), u"api-key-revoke"_s));
    AppDialog* confirm = waitForOpenDialog(*page->window());
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(shownTexts(confirm).join(u"\n"_s).contains(u"\"Live\"?"_s));
    click(confirm, u"app_confirm_accept"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The key was revoked"_s; }));
    ASSERT_EQ(backend.requestsTo("DELETE", partnerKeysPath + u"/k/1"_s).size(), 1);
    // The fake backend is scripted with the plain path, so only the raw path shows the escape: k/1
    // becomes k%2F1.
    EXPECT_EQ(backend.requestsTo("DELETE", partnerKeysPath + u"/k/1"_s)[0].rawPath, "/api/v1/integrations/api-keys/k%2F1");
    // The chip is looked up on each try, because the reload may replace the card it belongs to.
    ASSERT_TRUE(waitUntil([&] {
        auto* chip = page->findChild<AppStatusChip*>(u"api-key-state"_s);
        return chip && chip->label() == u"Revoked"_s;
    }));
}

TEST_F(ApiKeysTabTest, OnlyTheShownTabLivesAndShowingItAgainReadsItsListAfresh) {
    backend.on("GET", partnerKeysPath).reply(200, R"({"data":[]})");
    backend.on("GET", partnerEndpointsPath).reply(200, R"({"data":[]})");
    backend.on("GET", partnerDeliveriesPath).reply(200, R"({"data":[]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return reads(partnerKeysPath) == 1; }));
    page->tabs()->setCurrentIndex(IntegrationsSettingsScreen::webhooksTab);
    // The keys tab is gone as soon as another is shown, not merely hidden. That is why coming back
    // reads the list a second time.
    EXPECT_FALSE(page->findChild<ApiKeysTab*>());
    ASSERT_TRUE(waitUntil([&] { return reads(partnerEndpointsPath) == 1 && reads(partnerDeliveriesPath) == 1; }));
    page->tabs()->setCurrentIndex(IntegrationsSettingsScreen::keysTab);
    ASSERT_TRUE(waitUntil([&] { return reads(partnerKeysPath) == 2; }));
    EXPECT_TRUE(shownByKey(page, u"app_empty_title"_s));
    EXPECT_EQ(emptyTitle(page), u"No integration keys yet"_s);
}
