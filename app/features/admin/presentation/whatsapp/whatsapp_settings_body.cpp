/*
 * Joins the WhatsApp session and the merchant group links into one settings page. The constructor
 * builds the sections, gives them callbacks, and then subscribes to the session's signals and the
 * providers. From there data flows one way: a session change runs showSession(), a provider change
 * runs showMerchantGroups(), and both push the current state into the sections. User actions run
 * as coroutines that wait for dialogs or requests, and these check that the page still exists
 * before they use it again.
 */
#include "features/admin/presentation/whatsapp/whatsapp_settings_body.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/admin/data/models/merchant_group_link.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/providers/wa_groups_controller.h"
#include "features/admin/presentation/whatsapp/direct_message_provider_card.h"
#include "features/admin/presentation/whatsapp/merchant_group_dialog.h"
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"
#include "features/admin/presentation/whatsapp/whatsapp_groups_section.h"
#include "features/admin/presentation/whatsapp/whatsapp_pairing_card.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_qr_card.h"
#include "features/admin/presentation/whatsapp/whatsapp_session_status_card.h"
#include "features/admin/presentation/whatsapp/whatsapp_templates_section.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace tarvo {

namespace {

// How long the plain notices stay up, both those of the session and those after copying.
constexpr std::chrono::seconds plainNoticeTime(4);

// The pointer is taken by value and so lives in the coroutine itself. If the session is already
// gone, the task finishes without loading anything.
QCoro::Task<> reloadGroups(QPointer<WhatsAppGatewaySession> session) {
    if (session) co_await session->loadGroups();
}

}  // namespace

WhatsAppSettingsBody::WhatsAppSettingsBody(QString companyId, std::optional<QString> companyName,
                                           WhatsAppGatewaySession* session, QWidget* parent)
    : ConsumerView(parent), companyId_(std::move(companyId)), companyName_(std::move(companyName)), session_(session) {
    setObjectName(u"whatsapp-settings-body"_s);
    // Starts a coroutine from a plain button callback, with a label naming the work. The callbacks
    // below copy run, since this local is gone by the time a button is pressed.
    const auto run = [this](QCoro::Task<> task, const char* what) { launch(std::move(task), what); };
    // The connect callback tests session_ at the moment of the press, because the page can be
    // built without a session. disconnect() makes that test itself.
    status_ = new WhatsAppSessionStatusCard(
        [this, run] {
            if (session_) run(session_->connectSession(), "Connecting WhatsApp");
        },
        [this, run] { run(disconnect(), "Disconnecting WhatsApp"); });
    error_ = new RebuiltRegion;
    pairing_ = new WhatsAppPairingCard(
        [this, run](const QString& typed) {
            if (session_) run(session_->requestPairingCode(typed), "Requesting a WhatsApp pairing code");
        },
        [this](const QString& code) { copyWithNotice(code, u"تم نسخ كود الربط"_s, u"Pairing code copied"_s); });
    qr_ = new WhatsAppQrCard([this, run] {
        if (session_) run(session_->forceRefreshQr(), "Refreshing the WhatsApp QR code");
    });
    groups_ = new WhatsAppGroupsSection(
        [this, run] {
            if (session_) run(session_->loadGroups(), "Loading the WhatsApp groups");
        },
        [this](const QString& jid) { copyWithNotice(jid, u"تم نسخ معرف المجموعة"_s, u"Group ID copied"_s); });
    provider_ = new DirectMessageProviderCard(companyId_);
    merchantGroups_ = new MerchantGroupSection(MerchantGroupSectionActions{
        .refresh = [this] { refreshMerchantGroups(); },
        .add = [this, run] { run(addMerchantGroup(), "Saving a merchant group link"); },
        .toggle = [this, run](const Json& link, bool active) { run(toggleMerchantGroup(link, active), "Switching a merchant group link"); },
        .remove = [this, run](const Json& link) { run(deleteMerchantGroup(link), "Deleting a merchant group link"); },
        .copyJid = [this](const QString& jid) { copyWithNotice(jid, u"تم نسخ كود الجروب"_s, u"Group code copied"_s); },
    });
    templates_ = new WhatsAppTemplatesSection(companyId_);
    // The order here is the order on the page. The sections stay in the column for good;
    // showSession() hides and shows some of them, so their place does not change.
    Column{status_, error_, pairing_, qr_, groups_, provider_, merchantGroups_, templates_}
        .spacing(AppSpace::s16)
        .attachTo(this);

    // Passing this as the context ends the connection when the page is destroyed, so the lambda
    // cannot run on a dead page.
    if (session_) connect(session_, &WhatsAppGatewaySession::changed, this, [this] { showSession(); });
    if (session_)
        connect(session_, &WhatsAppGatewaySession::notice, this,
                [this](const QString& text) { AppSnackbars::show(this, text, AppFeedbackKind::info, plainNoticeTime); });
    // The value passed in is ignored: the section needs links and merchants together, so a change
    // in either one reads both again.
    const auto again = [this](const auto&) { showMerchantGroups(); };
    watch(waGroupsProvider(companyId_), again);
    watch(merchantsListProvider, again);
    // The statistics are read while the page is open; nothing of them is shown.
    watch(waGroupStatsProvider(companyId_), [](const AsyncValue<Json>&) {});
    // The signals report later changes, so the present state is drawn once by hand. This comes
    // last because both methods use the sections built above.
    showSession();
    showMerchantGroups();
}

// Spreads one session state over the cards. Without a session it returns at once and the cards
// stay as they were built.
void WhatsAppSettingsBody::showSession() {
    if (!session_) return;
    const WhatsAppSessionState& state = session_->state();
    status_->show(state, companyName_);
    if (state.lastError)
        error_->setContent(whatsAppErrorBanner(u"whatsapp-session-error"_s, state.lastError));
    else
        error_->clear();
    const bool connected = state.status == whatsapp_status::connected;
    const bool connecting = state.status == whatsapp_status::connecting;
    // Pairing by code is offered until the session is connected, so it stands beside the QR card
    // while connecting.
    pairing_->setVisible(!connected);
    pairing_->show(state.requestingPairingCode, state.pairingCode);
    qr_->setVisible(connecting);
    // The QR card is updated while connecting and skipped otherwise, so it keeps its last view
    // while hidden. A later connecting state with a new payload, or with none, replaces that view.
    if (connecting) qr_->show(state.qrCode);
    groups_->setVisible(connected);
    // The groups are passed on even while the section is hidden, so it already holds the current
    // list when it appears.
    groups_->show(state.groups, state.loadingGroups);
}

// Builds the section's state from two separate loads, and each counts by itself. If the links have
// loaded but the merchants failed, the section gets the links, an empty merchant list and the
// error text. It counts as loading while either load is running.
void WhatsAppSettingsBody::showMerchantGroups() {
    const AsyncValue<QList<Json>> links = read(waGroupsProvider(companyId_));
    const AsyncValue<QList<Json>> merchants = read(merchantsListProvider);
    MerchantGroupSectionState state{
        .links = links.hasValue() ? links.value() : QList<Json>{},
        .merchants = merchants.hasValue() ? merchants.value() : QList<Json>{},
        .loading = links.isLoading() || merchants.isLoading(),
        .saving = savingMerchantLink_,
    };
    // One message covers a failure of either load and hints at the missing permission.
    if (links.hasError() || merchants.hasError())
        state.error = bilingual(
            u"مقدرناش نحمل ربط التجار بالجروبات. اتأكد إن عندك صلاحية جروبات واتساب."_s,
            u"We couldn't load the merchant group links. Make sure you have permission for WhatsApp groups."_s);
    merchantGroups_->show(state);
}

// trText() picks the language when the text is copied, so callers hand over both versions.
void WhatsAppSettingsBody::copyWithNotice(const QString& text, const QString& ar, const QString& en) {
    QGuiApplication::clipboard()->setText(text);
    AppSnackbars::show(this, trText(ar, en), AppFeedbackKind::info, plainNoticeTime);
}

// Ends at once without a session or a company, so the user is not asked to confirm something that
// cannot be done.
QCoro::Task<> WhatsAppSettingsBody::disconnect() {
    if (!session_ || !session_->companyId()) co_return;
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"فصل واتساب"_s, u"Disconnect WhatsApp"_s),
        trText(u"متأكد إنك عايز تفصل واتساب؟"_s, u"Are you sure you want to disconnect WhatsApp?"_s),
        materialIcon(u"link_off"_s, [] { return AppPalette::red500; }), trText(u"افصل"_s, u"Disconnect"_s),
        {.destructive = true});
    // The dialog may have been open for a while, so the page and the session are tested again
    // along with the answer.
    if (!self || !confirmed || !session_) co_return;
    co_await session_->disconnectSession();
}

// Draws nothing itself; the watches set up in the constructor redraw the section. The WhatsApp
// groups come from the session and not from a provider, so they are reloaded separately, and just
// while connected.
void WhatsAppSettingsBody::refreshMerchantGroups() {
    container().invalidate(waGroupsProvider(companyId_));
    container().invalidate(waGroupStatsProvider(companyId_));
    container().invalidate(merchantsListProvider);
    if (session_ && session_->state().status == whatsapp_status::connected)
        launch(session_->loadGroups(), "Loading the WhatsApp groups");
}

// Asks for a link in a dialog and saves it. savingMerchantLink_ turns away a new attempt while a
// save is running, and showMerchantGroups() passes it on so the section can show it.
QCoro::Task<> WhatsAppSettingsBody::addMerchantGroup() {
    if (savingMerchantLink_ || !session_) co_return;
    QPointer self(this);
    const AsyncValue<QList<Json>> links = read(waGroupsProvider(companyId_));
    const AsyncValue<QList<Json>> merchants = read(merchantsListProvider);
    // The dialog's callbacks hold this guarded pointer and not the page. If the session goes away
    // while the dialog is open, they report no groups and no connection.
    QPointer<WhatsAppGatewaySession> session = session_;
    // Merchants and links are handed over as they are now, while groups and connected are
    // functions that read the session at each call. Groups fetched through reload can therefore be
    // seen without opening the dialog again.
    const std::optional<MerchantGroupDraft> draft = co_await showMerchantGroupDialog(
        this, MerchantGroupDialogParts{
                  .merchants = merchants.hasValue() ? merchants.value() : QList<Json>{},
                  .links = links.hasValue() ? links.value() : QList<Json>{},
                  .groups = [session] { return session ? session->state().groups : QList<WaGroup>{}; },
                  .connected = [session] { return session && session->state().status == whatsapp_status::connected; },
                  .reload = [session] { return reloadGroups(session); },
              });
    if (!self || !draft) co_return;
    // Set after the dialog has returned a draft, so cancelling leaves the flag alone. The redraw
    // follows before the wait, otherwise the section would not show the saving state until the
    // save was over.
    savingMerchantLink_ = true;
    showMerchantGroups();
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<QString> outcome =
        co_await controller.saveMerchantGroupMapping(draft->groupJid, draft->groupName, draft->merchantId, draft->statuses);
    // With the page gone there is no flag left to reset and nowhere to show a message. The save
    // itself has already finished.
    if (!self) co_return;
    if (outcome) {
        AppSnackbars::success(this, merchantGroupSavedText(draft->groupName, draft->statuses.size()));
    } else {
        // The detail goes to the log and the user gets a general text. noquote() keeps Qt from
        // putting the message in quotes and escaping its characters.
        qDebug().noquote() << u"merchant group mapping save failed: "_s + errorTextForm(outcome.error());
        AppSnackbars::error(this, trText(u"إعدادات إشعارات التاجر ما اتحفظتش. جرب تاني."_s,
                                         u"The merchant notification settings weren't saved. Try again."_s));
    }
    // Success and failure both arrive here, so the next attempt is possible either way.
    savingMerchantLink_ = false;
    showMerchantGroups();
}

// The link is taken by value because the section passes a reference, which may not outlive the
// first wait; the coroutine keeps its own copy. Success shows no message, a failure does.
QCoro::Task<> WhatsAppSettingsBody::toggleMerchantGroup(Json link, bool active) {
    QPointer self(this);
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.toggleGroupLink(MerchantGroupLink::id(link), active);
    if (self && !outcome) AppSnackbars::error(this, friendlyErrorMessage(outcome.error()));
}

// Confirms first and deletes second. As in toggleMerchantGroup(), the link is a copy, which
// matters more here: its id is read after the dialog has closed, when the caller's object may be
// gone.
QCoro::Task<> WhatsAppSettingsBody::deleteMerchantGroup(Json link) {
    QPointer self(this);
    const QString merchant = MerchantGroupLink::merchantName(link, trText(u"التاجر"_s, u"the merchant"_s));
    const QString group = MerchantGroupLink::groupName(link, MerchantGroupLink::groupJid(link));
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"حذف ربط الجروب"_s, u"Delete the group link"_s), merchantGroupDeleteMessage(merchant, group),
        materialIcon(u"delete"_s, [] { return AppPalette::red500; }), trText(u"حذف"_s, u"Delete"_s),
        {.destructive = true});
    // Tested before the controller is read, since that read goes through the page.
    if (!self || !confirmed) co_return;
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.deleteGroupLink(MerchantGroupLink::id(link));
    // A second check is needed because the request was another wait. If the page was closed
    // meanwhile, the result is dropped without a message.
    if (!self) co_return;
    if (outcome)
        AppSnackbars::success(this, trText(u"تم حذف ربط الجروب"_s, u"Group link deleted"_s));
    else
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error()));
}

}  // namespace tarvo
