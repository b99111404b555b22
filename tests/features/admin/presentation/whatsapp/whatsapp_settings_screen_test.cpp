/*
 * Shows the WhatsApp settings screen over the scripted gateway and checks what it draws for a
 * linked number, a number being linked, a closed session and a missing company. Answers are set
 * before open(), which signs in and builds the page, because the page sends its commands as it
 * loads. The checks then wait for the session state or for a widget to appear before reading the
 * page, since replies arrive through the event loop.
 */
#include "features/admin/presentation/screens/whatsapp_settings_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_pairing_card.h"
#include "features/admin/presentation/whatsapp/whatsapp_qr_views.h"
#include "features/admin/presentation/whatsapp/whatsapp_screen_fixture.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const char* const waConnectedStatus = R"({"data":{"status":"open","phone_number":"201001234567"}})";
const char* const waOneGroup =
    R"({"data":{"groups":[{"jid":"120363041234567890@g.us","subject":"Blue Shop deliveries","participantsCount":14}]}})";
// The group_jid matches the jid in waOneGroup, so the saved link and the listed group are the same
// one.
const char* const waOneLink = R"({"data":{"data":[{"id":"g1","merchant_id":"m1","store_name":"Blue Shop",
    "group_jid":"120363041234567890@g.us","group_name":"Blue Shop deliveries","notify_on_statuses":["delivered","lost"],
    "is_active":true}]}})";

class WhatsAppSettingsScreenTest : public WhatsAppScreenTest {
protected:
    // Null until a test shows a page; badge() and shown() both read through it.
    WhatsAppSettingsScreen* page = nullptr;

    // Signing in comes first, so the company is already there when the page is built.
    WhatsAppSettingsScreen& open(QSize size = {1100, 1400}) {
        signInWithCompany();
        page = &show(new WhatsAppSettingsScreen(WhatsAppSettingsOptions{.pause = fakePause()}), size);
        return *page;
    }
    QString badge() const { return findByKey<AppStatusChip>(page, u"whatsapp-status-badge"_s)->label(); }
    // A widget that does not exist and one that is hidden both count as not shown, so the page may
    // do either. Visibility is asked relative to the page, not to the screen.
    bool shown(const char* key) const {
        QWidget* found = page->findChild<QWidget*>(QString::fromLatin1(key));
        return found && found->isVisibleTo(page);
    }
};

}  // namespace

TEST_F(WhatsAppSettingsScreenTest, ALinkedNumberShowsItsGroupsAndLinksAndNoLinkingCards) {
    answer("status", waConnectedStatus);
    answer("groups", waOneGroup);
    answer("list_groups", waOneLink);
    open();
    // The groups come from a later reply than the first paint, so the checks below start only once
    // the state holds the one scripted group.
    ASSERT_TRUE(waitUntil([&] { return page->session()->state().groups.size() == 1; }));
    shownByKey(page, u"merchant-group-link-g1"_s);
    EXPECT_EQ(badge(), u"متصل"_s);
    // Parts rebuilt from the state show a turn later.
    for (const char* key : {"whatsapp-disconnect", "whatsapp-linked-number", "whatsapp-groups-section"})
        EXPECT_TRUE(shownByKey(page, QString::fromLatin1(key))) << key;
    EXPECT_FALSE(shown("whatsapp-pairing-card"));
    EXPECT_FALSE(shown("whatsapp-qr-card"));
    EXPECT_EQ(commands("status").size(), 1);
    EXPECT_EQ(commands("list_groups")[0]["company_id"], "co-1");
    EXPECT_EQ(commands("group_stats").size(), 1);  // read with the page, shown nowhere
    EXPECT_EQ(backend.requestsTo("GET", cloudSettingsPath)[0].queryValue(u"company_id"_s), u"co-1"_s);
}

TEST_F(WhatsAppSettingsScreenTest, LinkingShowsThePairingCardAboveTheQrDrawnFromItsText) {
    // Both commands give the same code, so it does not matter which reply the image is drawn from.
    answer("status", R"({"data":{"status":"qr","qr":"2@AbC/dEf+ghi==,XyZ123,QWErty=,1"}})");
    answer("qr", R"({"data":{"status":"qr","qr":"2@AbC/dEf+ghi==,XyZ123,QWErty=,1"}})");
    open();
    auto* qr = shownByKey<WhatsAppQrImage>(page, u"whatsapp-qr-view"_s);
    // The image passes through a reading state first. Waiting for that to end, and only then
    // comparing with matrix, makes a failed reading show up as a wrong result and not as a
    // timeout.
    ASSERT_TRUE(waitUntil([&] { return qr->shown() != WhatsAppQrImage::Shown::reading; }));
    EXPECT_EQ(qr->shown(), WhatsAppQrImage::Shown::matrix);
    EXPECT_EQ(badge(), u"جاري الاتصال"_s);
    auto* connect = findByKey<AppButton>(page, u"whatsapp-connect"_s);
    EXPECT_EQ(connect->text(), u"جاري تجهيز QR..."_s);
    // The button stays on the page while the code is being prepared, but cannot start a second
    // linking.
    EXPECT_FALSE(connect->isEnabled());
    EXPECT_TRUE(shownByKey(page, u"whatsapp-waiting-scan"_s));
    QWidget* pairing = findByKey<QWidget>(page, u"whatsapp-pairing-card"_s);
    QWidget* card = findByKey<QWidget>(page, u"whatsapp-qr-card"_s);
    // The cards may have different parents, so both tops are mapped to the page before they are
    // compared.
    EXPECT_LT(pairing->mapTo(page, QPoint()).y(), card->mapTo(page, QPoint()).y());
    EXPECT_FALSE(shown("whatsapp-groups-section"));
    ASSERT_TRUE(waitUntil([&] { return pause->waiting() == 1; }));  // one loop, waiting its 3 seconds
}

TEST_F(WhatsAppSettingsScreenTest, WithoutACompanyThePageSaysSoAndItsRefreshIsOff) {
    // Built here and not through open(), which would sign in with a company.
    signInWithCompany(std::nullopt);
    page = &show(new WhatsAppSettingsScreen(WhatsAppSettingsOptions{.pause = fakePause()}));
    QWidget* empty = shownByKey(page, u"whatsapp-settings-no-company"_s);
    EXPECT_EQ(emptyTitle(empty), u"الشركة مش محددة"_s);
    EXPECT_FALSE(findByKey<QWidget>(page, u"whatsapp-settings-refresh"_s)->isEnabled());
    // With no company to name in a command, the gateway is not called at all.
    EXPECT_TRUE(backend.requestsTo("POST", gatewayPath).isEmpty());
}

TEST_F(WhatsAppSettingsScreenTest, ThePhoneFieldAndButtonStandSideBySideFrom620Pixels) {
    // A closed session is neither linked nor loading, which brings up the pairing card.
    answer("status", R"({"data":{"status":"close"}})");
    open();
    auto* pairing = shownByKey<WhatsAppPairingCard>(page, u"whatsapp-pairing-card"_s);
    // Both sides of the limit: 620 pixels is already side by side, 619 is stacked.
    for (const auto& [width, side] : {std::pair{620, true}, std::pair{619, false}}) {
        SCOPED_TRACE(width);
        pairing->setFixedWidth(width);
        // Lets the resize and the layout it causes take effect before the arrangement is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(pairing->isSideBySide(), side);
    }
    // Arabic-Indic digits are kept by the field's filter, and letters dropped.
    pairing->phoneField()->clear();
    // One key press per character, as typing would send them, with the character carried only in
    // the event's text. The three digits arrive as 010, a and b are dropped, the dash stays and
    // the last two digits arrive as 00, giving 010-00.
    for (const QChar c : u"٠١٠ab-٠٠"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pairing->phoneField(), &press);
    }
    EXPECT_EQ(pairing->phoneField()->text(), u"010-00"_s);
}

TEST_F(WhatsAppSettingsScreenTest, GalleryImagesConnectedAndLinking) {
    answer("groups", waOneGroup);
    answer("list_groups", waOneLink);
    // The same page is pictured twice, and the new status replaces the one from the run before.
    // The group and link answers stay, so the saved link is looked for while linking too.
    for (const auto& [name, status] :
         {std::pair{"whatsapp_settings_connected", waConnectedStatus},
          std::pair{"whatsapp_settings_linking", R"({"data":{"status":"qr","qr":"2@AbC/dEf+ghi==,XyZ123,QWErty=,1"}})"}}) {
        answer("status", status);
        answer("qr", status);
        galleryOf(QString::fromLatin1(name), [&]() -> QWidget* {
            open({1100, 2200});
            shownByKey(page, u"merchant-group-link-g1"_s);
            // One pending pause is allowed because the linking page keeps a poll loop waiting.
            waitUntil([&] { return page->session()->state().status != u"loading"_s && pause->waiting() <= 1; });
            // Never true, so it uses its whole 200 ms; that leaves time for the QR image, which is
            // read after the page appears, to be in the picture.
            waitUntil([] { return false; }, std::chrono::milliseconds(200));
            return page;
        });
    }
}
