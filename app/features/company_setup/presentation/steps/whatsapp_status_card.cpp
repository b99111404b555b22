/*
 * Shows whether the company's WhatsApp session is connected and offers a button to the settings
 * page while it is not. The first showEvent starts watching baileysStatusProvider; each status
 * passes through showStatus, which reduces it to loading_ and connected_, and retranslateUi draws
 * the card from those two fields. After a visit to the settings page, connectWhatsApp invalidates
 * the provider and refreshes the set-up checklist.
 */
#include "features/company_setup/presentation/steps/whatsapp_status_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/whatsapp_session_status.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/company_setup/presentation/providers/setup_checklist_refresh.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int whatsAppMarkSize = 24;

}  // namespace

WhatsAppStatusCard::WhatsAppStatusCard(QWidget* parent)
    : ConsumerView(parent),
      mark_(new TintedIconView(glyphIcon(AppGlyph::warningTriangle), whatsAppMarkSize,
                               [this] { return connected_ ? AppPalette::emerald500 : AppPalette::amber500; })),
      text_(plainLabel(QString(), u"setup-whatsapp-status"_s)) {
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
    text_->setWordWrap(true);
    connect_ = withKey(new AppButton(QString(), [this] { connectWhatsApp(); }, AppButtonVariant::primary),
                       u"setup-connect-whatsapp"_s);
    connect_->setCompact(true);
    bindText(connect_, u"اربط واتساب"_s, u"Connect WhatsApp"_s);
    Column{setupCard(Row{mark_, Flex{1, text_}, connect_}.spacing(AppSpace::s12).build())}.attachTo(this);
    retranslateUi();
}

// The status is asked for only once the card is first shown: the seller flow never shows it.
void WhatsAppStatusCard::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // A widget gets a show event each time it reappears, so this guard keeps a second watch from
    // being added.
    if (watching_) return;
    watching_ = true;
    watch(baileysStatusProvider, [this](const AsyncValue<Json>& status) { showStatus(status); });
    // Shows the status as it stands now, without waiting for the next change.
    showStatus(read(baileysStatusProvider));
}

void WhatsAppStatusCard::showStatus(const AsyncValue<Json>& status) {
    loading_ = status.isLoading();
    // Only a loaded, error-free value can count as connected. A failed request therefore reads as
    // not connected, and during loading the warning icon and the button are shown beside the
    // checking text.
    connected_ = !loading_ && !status.hasError() && status.hasValue() && isWhatsAppSessionConnected(status.value());
    retranslateUi();
}

void WhatsAppStatusCard::retranslateUi() {
    mark_->setIcon(glyphIcon(connected_ ? AppGlyph::checkCircle : AppGlyph::warningTriangle));
    // The colour depends on connected_, which the view does not know about, so a repaint is
    // requested here.
    mark_->update();
    connect_->setVisible(!connected_);
    text_->setText(loading_     ? trText(u"بنشوف حالة واتساب..."_s, u"Checking WhatsApp..."_s)
                   : connected_ ? trText(u"واتساب متوصل ✓"_s, u"WhatsApp is connected ✓"_s)
                                : trText(u"واتساب لسه مش متوصل"_s, u"WhatsApp is not connected yet"_s));
}

// Opens the settings page on top of the wizard; once it is closed the status is read again.
void WhatsAppStatusCard::connectWhatsApp() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    router->push(whatsAppSettingsRoute());
    // The handler needs its own connection handle to disconnect itself, but the handle exists only
    // after connect returns. Sharing it on the heap lets the lambda see the value assigned
    // afterwards.
    auto watcher = std::make_shared<QMetaObject::Connection>();
    *watcher = QObject::connect(router.get(), &AppRouter::currentChanged, this, [this, router, watcher](PageKind) {
        // Changes that still leave the settings page current are ignored; the first other location
        // counts as closing it. Disconnecting next makes the refresh run once per press, and
        // having the card as context ends the connection if the card is destroyed earlier.
        if (router->currentLocation() == whatsAppSettingsRoute()) return;
        QObject::disconnect(*watcher);
        container().invalidate(baileysStatusProvider);
        refreshSetupChecklist(container());
    });
}

}  // namespace tarvo
