/*
 * Tests the webhooks tab, which shows the partner's endpoints above or beside a log of deliveries,
 * each list with its own read. The rules for an endpoint's entries are first called as plain
 * functions; the later tests go through the dialogs, the card menu and the log. A change is
 * followed from the widget to the recorded request body, then to the snack message and the list
 * read again. The read counts show which of the two lists a change reloads.
 */
#include "features/admin/presentation/integrations/webhooks_tab.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integrations_fixture.h"
#include "features/admin/presentation/integrations/webhook_rules.h"
#include "support/json_assertions.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

// The events are listed with delivered before created, so the edit test can tell whether that
// order is kept.
const char* const oneEndpoint = R"({"data":[{"id":"w1","name":"Store","url":"https://store.example/webhooks/tarvo",
    "subscribed_events":["shipment.delivered","shipment.created"],"is_active":true}]})";
// d2 has no HTTP status and d4 a status without a wording of its own, for the cells that must fall
// back to something.
const char* const fourDeliveries = R"({"data":[
    {"id":"d1","event_type":"shipment.delivered","status":"failed","attempt_count":2,"http_status":502,
     "response_summary":"Bad gateway","created_at":"2026-03-01T08:00:00Z"},
    {"id":"d2","event_type":"shipment.created","status":"dead_letter","attempt_count":5},
    {"id":"d3","event_type":"shipment.created","status":"delivered","attempt_count":1,"http_status":200},
    {"id":"d4","event_type":"shipment.created","status":"queued"}]})";

class WebhooksTabTest : public IntegrationsScreenTest {
protected:
    WebhooksTab* tab() { return shownByKey<WebhooksTab>(page, u"webhooks-tab"_s); }
    // Scripts both lists before opening, since the tab reads them together. The assertion ends
    // only this helper, so a test goes on after it even when the tab is not there.
    void openWith(const char* endpoints = oneEndpoint, const char* deliveries = fourDeliveries, QSize size = {1200, 900}) {
        backend.on("GET", partnerEndpointsPath).reply(200, endpoints);
        backend.on("GET", partnerDeliveriesPath).reply(200, deliveries);
        open(IntegrationsSettingsScreen::webhooksTab, size);
        ASSERT_TRUE(tab());
    }
    AppDialog* openAddDialog() {
        click(shownByKey(page, u"webhook-add"_s));
        return waitForOpenDialog(*page->window());
    }
    // Reads the text from the model, so it needs no widget for the cell and no scrolling to its
    // row.
    QString cell(int row, int column) {
        const PremiumDataTable* table = findByKey<PremiumDataTable>(page, u"webhook-deliveries-table"_s);
        return table->tableView()->model()->index(row, column).data().toString();
    }
    // Triggers the action directly without opening the menu. An unknown label is reported as a
    // failure, so a renamed entry cannot pass unnoticed.
    void triggerMenuEntry(QWidget* card, const QString& label) {
        QMenu* menu = findByKey<AppActionCluster>(card, u"webhook-actions"_s)->overflowMenu();
        for (QAction* action : menu->actions())
            if (action->text() == label) return action->trigger();
        ADD_FAILURE() << "no entry " << label.toStdString();
    }
};

}  // namespace

TEST_F(WebhooksTabTest, TheEndpointDialogChecksItsEntriesWhenSubmitted) {
    struct Case {
        const char* name;
        const char* url;
        const char* secret;
        bool adding;
        const char* nameError;
        const char* urlError;
        const char* secretError;
    };
    const Case cases[] = {
        {"  ", "", "whsec_0123456789", true, "The name is required", "The link is required", ""},
        {"Store", "HTTPS://store.example", "whsec_0123456789", true, "", "The link must begin with https:// for safety", ""},
        {"Store", "http://store.example", "whsec_0123456789", true, "", "The link must begin with https:// for safety", ""},
        {"Store", " https://store.example", "0123456789abcde", true, "", "",
         "The signing key must be at least 16 characters"},
        {"Store", " https://store.example", " 0123456789abcde ", true, "", "",
         "The signing key must be at least 16 characters"},
        {"Store", " https://store.example", "0123456789abcdef", true, "", "", ""},
        {"Store", "https://store.example", "", false, "", "", ""},
        {"Store", "https://store.example", "short", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " / " + c.secret);
        // An empty text from a check means that the entry is accepted.
        EXPECT_EQ(checkEndpointName(QString::fromLatin1(c.name)), QString::fromLatin1(c.nameError));
        EXPECT_EQ(checkEndpointUrl(QString::fromLatin1(c.url)), QString::fromLatin1(c.urlError));
        EXPECT_EQ(checkSigningSecret(QString::fromLatin1(c.secret), c.adding), QString::fromLatin1(c.secretError));
    }
}

TEST_F(WebhooksTabTest, ANewEndpointStartsWithAFreshMaskedSecretAndThreeEventsAndIsPostedTrimmed) {
    backend.on("POST", partnerEndpointsPath).reply(201, R"({"data":{"id":"w2"}})");
    openWith(R"({"data":[]})");
    EXPECT_EQ(emptyTitle(findByKey<QWidget>(page, u"webhook-endpoints-state"_s)), u"No webhook links yet"_s);
    QStringList secrets;
    // Opens the dialog twice to compare the secrets. The first is cancelled, the second stays open
    // and is filled in after the loop.
    for (int i = 0; i < 2; ++i) {
        AppDialog* dialog = openAddDialog();
        ASSERT_TRUE(dialog);
        auto* secret = findByKey<QLineEdit>(dialog, u"webhook-secret-field"_s);
        // The fixed start whsec_ and 32 small hexadecimal digits, 38 characters in all.
        EXPECT_TRUE(QRegularExpression(u"^whsec_[0-9a-f]{32}$"_s).match(secret->text()).hasMatch()) << secret->text().toStdString();
        // Password mode hides the characters on screen only; text() still gives the real value,
        // which is how the test can read it.
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(findByKey<QLineEdit>(dialog, u"webhook-name-field"_s)->text().isEmpty());
        EXPECT_TRUE(findByKey<QLineEdit>(dialog, u"webhook-url-field"_s)->text().isEmpty());
        QStringList ticked;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->isChecked()) ticked << box->text();
        EXPECT_EQ(ticked, (QStringList{u"shipment.created"_s, u"shipment.delivered"_s, u"shipment.returned"_s}));
        secrets << secret->text();
        if (i == 0) {
            // Guarded because the dialog may be deleted on closing. The wait keeps the second
            // round from finding the first dialog again.
            const QPointer<AppDialog> first(dialog);
            click(dialog, u"webhook-cancel"_s);
            ASSERT_TRUE(waitUntil([&] { return !first || !first->isVisible(); }));
        }
    }
    EXPECT_NE(secrets[0], secrets[1]) << "each opening makes a new secret";

    // The dialog of the second round is fetched again, as its pointer ended with the loop.
    AppDialog* dialog = waitForOpenDialog(*page->window());
    findByKey<QAction>(dialog, u"webhook-secret-reveal"_s)->trigger();
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"webhook-secret-field"_s)->echoMode(), QLineEdit::Normal);
    typeText(findByKey<QLineEdit>(dialog, u"webhook-name-field"_s), u" Store "_s);
    typeText(findByKey<QLineEdit>(dialog, u"webhook-url-field"_s), u" https://store.example/webhooks/tarvo"_s);
    // With the three default events cleared, the save is refused by the dialog, and no POST may go
    // out.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) box->setChecked(false);
    click(dialog, u"webhook-save"_s);
    EXPECT_EQ(lastSnack(), u"Choose at least one event"_s);
    EXPECT_TRUE(backend.requestsTo("POST", partnerEndpointsPath).isEmpty());
    // Ticked in the reverse of the usual order on purpose: the body must list the events as they
    // were ticked, failed before created.
    findByKey<QCheckBox>(dialog, u"webhook-event-shipment.failed"_s)->setChecked(true);
    findByKey<QCheckBox>(dialog, u"webhook-event-shipment.created"_s)->setChecked(true);
    const QPointer<AppDialog> shown(dialog);
    click(dialog, u"webhook-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
    EXPECT_EQ(lastSnack(), u"The webhook link was added"_s);
    // The name and the link were typed with outer spaces and go out without them. The secret is
    // the one from the second opening, unchanged by having been revealed.
    const Json expected{{"name", "Store"},
                        {"url", "https://store.example/webhooks/tarvo"},
                        {"subscribed_events", {"shipment.failed", "shipment.created"}},
                        {"signing_secret", secrets[1].toStdString()}};
    EXPECT_EQ(jsonOf(backend.requestsTo("POST", partnerEndpointsPath)[0].body), expected);
    EXPECT_TRUE(waitUntil([&] { return reads(partnerEndpointsPath) == 2; })) << "the endpoints are read again";
}

TEST_F(WebhooksTabTest, AnEditSendsItsEntriesAndAnEmptySecretKeepsTheCurrentOne) {
    // The first save fails and the second succeeds, so the same dialog is used for both.
    backend.on("PATCH", partnerEndpointsPath + u"/w1"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{"id":"w1"}})");
    openWith();
    QWidget* card = shownByKey(page, u"webhook-endpoint-w1"_s);
    triggerMenuEntry(card, u"Edit"_s);
    AppDialog* dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"webhook-name-field"_s)->text(), u"Store"_s);
    // The secret field starts empty on an edit, so the current secret is not shown and an
    // untouched field can mean no change.
    EXPECT_TRUE(findByKey<QLineEdit>(dialog, u"webhook-secret-field"_s)->text().isEmpty());
    typeText(findByKey<QLineEdit>(dialog, u"webhook-url-field"_s), u"https://new.example/webhooks/tarvo"_s, Typing::replace);
    click(dialog, u"webhook-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Not saved: "_s); }));
    EXPECT_TRUE(dialog->isVisible()) << "a failure keeps the dialog and its entries";
    const QPointer<AppDialog> shown(dialog);
    // Nothing is typed again before the second save, so its body shows that the entries survived
    // the failure.
    click(dialog, u"webhook-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
    EXPECT_EQ(lastSnack(), u"The webhook link was changed"_s);
    const QList<RecordedRequest> patches = backend.requestsTo("PATCH", partnerEndpointsPath + u"/w1"_s);
    ASSERT_EQ(patches.size(), 2);
    // There is no signing_secret in the body, not even an empty one, which leaves the current
    // secret in place. The untouched events keep the order in which the endpoint listed them.
    EXPECT_THAT(jsonOf(patches[1].body),
                JsonIs(R"({"name":"Store","url":"https://new.example/webhooks/tarvo",
                           "subscribed_events":["shipment.delivered","shipment.created"]})"));
}

TEST_F(WebhooksTabTest, DisablingAnEndpointSendsTheFlagAloneAndTheReloadedCardReadsDisabled) {
    // The second reply has the endpoint switched off, so the card can read "Disabled" only after a
    // reload.
    backend.on("GET", partnerEndpointsPath)
        .reply(200, oneEndpoint)
        .reply(200, R"({"data":[{"id":"w1","name":"Store","is_active":false}]})");
    backend.on("PATCH", partnerEndpointsPath + u"/w1"_s).reply(200, R"({"data":{"id":"w1","is_active":false}})");
    backend.on("GET", partnerDeliveriesPath).reply(200, R"({"data":[]})");
    open(IntegrationsSettingsScreen::webhooksTab);
    QWidget* card = shownByKey(page, u"webhook-endpoint-w1"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(card, u"webhook-state"_s)->label(), u"Enabled"_s);
    triggerMenuEntry(card, u"Disable"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The link was stopped"_s; }));
    // The flag goes alone, so that switching an endpoint off cannot overwrite its name, link or
    // events.
    EXPECT_THAT(jsonOf(backend.requestsTo("PATCH", partnerEndpointsPath + u"/w1"_s)[0].body), JsonIs(R"({"is_active":false})"));
    // Searched afresh on each try, as the reload may put a new card in place of the old one.
    ASSERT_TRUE(waitUntil([&] {
        auto* chip = page->findChild<AppStatusChip*>(u"webhook-state"_s);
        return chip && chip->label() == u"Disabled"_s;
    }));
    // The card is looked up again for the same reason. The helper fails if the menu has no
    // "Enable", so this also checks that the entry has changed its label.
    triggerMenuEntry(shownByKey(page, u"webhook-endpoint-w1"_s), u"Enable"_s);
    EXPECT_EQ(reads(partnerDeliveriesPath), 1) << "a change of an endpoint leaves the log";
}

TEST_F(WebhooksTabTest, TheDeliveryLogShowsItsCellsFiltersByStatusAndResendsFailures) {
    backend.on("POST", partnerDeliveriesPath + u"/d1/retry"_s).reply(200, R"({"data":{}})");
    // Tall enough for every row to be in view, so each is given its widgets.
    openWith(oneEndpoint, fourDeliveries, {1200, 1600});
    ASSERT_TRUE(shownByKey(page, u"webhook-deliveries-table"_s));
    // Column 2 is the HTTP status, 3 the attempts out of five and 4 the time. The second row has
    // no HTTP status and shows a dash.
    EXPECT_EQ(cell(0, 2), u"502"_s);
    EXPECT_EQ(cell(0, 3), u"2 / 5"_s);
    EXPECT_EQ(cell(0, 4), u"2026/03/01 08:00"_s);
    EXPECT_EQ(cell(1, 2), u"-"_s);
    QStringList labels;
    // The row widgets may come later than the model's rows, so the chips are awaited before their
    // labels are read.
    ASSERT_TRUE(waitUntil([&] { return page->findChildren<AppStatusChip*>(u"delivery-status"_s).size() == 4; }));
    for (AppStatusChip* chip : page->findChildren<AppStatusChip*>(u"delivery-status"_s)) labels << chip->label();
    // A dead_letter reads as "Refused", and the unknown status queued is shown as it came.
    EXPECT_EQ(labels, (QStringList{u"Not sent"_s, u"Refused"_s, u"Sent"_s, u"queued"_s}));
    QStringList responses;
    for (ThemedText* text : page->findChildren<ThemedText*>(u"delivery-response"_s)) responses << text->text();
    EXPECT_EQ(responses, (QStringList{u"Bad gateway"_s, u"-"_s, u"-"_s, u"-"_s}));
    // Only d1, failed, and d2, dead_letter, can be sent again; the delivered and the queued one
    // have no button.
    ASSERT_TRUE(waitUntil([&] { return page->findChildren<AppButton*>(u"delivery-resend"_s).size() == 2; }));

    // The first button belongs to d1, the one delivery whose retry path is scripted. A successful
    // resend reads the log again, which makes the second read.
    click(page->findChildren<AppButton*>(u"delivery-resend"_s).first());
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"We will send it again now"_s; }));
    ASSERT_TRUE(waitUntil([&] { return reads(partnerDeliveriesPath) == 2; }));

    QComboBox* filter = tab()->filter();
    // The entry is found by its code, not by the shown text. The signal is sent by hand because
    // setCurrentIndex() does not emit activated.
    filter->setCurrentIndex(filter->findData(u"failed"_s));
    emit filter->activated(filter->currentIndex());
    ASSERT_TRUE(waitUntil([&] { return reads(partnerDeliveriesPath) == 3; }));
    // Compared as raw text, which also fixes the order of the parameters and the limit of 50.
    EXPECT_EQ(backend.requestsTo("GET", partnerDeliveriesPath).last().rawQueryString, "status=failed&limit=50");
    // The first entry stands for all statuses: the status parameter disappears from the request
    // and the tab's filter holds no value.
    filter->setCurrentIndex(0);
    emit filter->activated(0);
    ASSERT_TRUE(waitUntil([&] { return reads(partnerDeliveriesPath) == 4; }));
    EXPECT_EQ(backend.requestsTo("GET", partnerDeliveriesPath).last().rawQueryString, "limit=50");
    EXPECT_EQ(tab()->statusFilter(), std::nullopt);
}
