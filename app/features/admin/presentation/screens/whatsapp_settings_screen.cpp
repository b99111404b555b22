/*
 * Builds the page around a gateway session and a stack of three views, and drives both from the
 * current company. The constructor wires the session to the repository, the clock, the clipboard
 * and the signed-in user, builds the widgets, then subscribes to the company provider. Each
 * company state goes through showCompany, which updates the holder shared with the session, picks
 * the view and, for a company id not shown last, builds a new settings body and queues a status
 * read.
 */
#include "features/admin/presentation/screens/whatsapp_settings_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/backend_session.h"
#include "core/providers/app_timing_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/whatsapp/whatsapp_settings_body.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QStackedWidget>
#include <qcoro/qcorotimer.h>

namespace tarvo {

namespace {

// Positions in the page stack, which must match the order of the addWidget calls in the
// constructor.
constexpr int companyLoadingIndex = 0;
constexpr int noCompanyIndex = 1;
constexpr int settingsBodyIndex = 2;

// A coroutine of its own, so that its frame holds the repository pointer and the command until the
// reply arrives, even if the function that started it is gone.
QCoro::Task<Json> sendThrough(std::shared_ptr<const NotificationRepository> repository, Json command) {
    co_return co_await repository->gatewayCommand(std::move(command));
}

QCoro::Task<> timerPause(std::chrono::milliseconds wait) { co_await QCoro::sleepFor(wait); }

// Looks the user up in the backend session on every call, so the gateway session gets whoever is
// signed in at that moment, or nullopt when nobody is.
std::optional<QString> signedInUserId() {
    const auto& user = BackendSession::instance().user();
    if (!user) return std::nullopt;
    return user->id;
}

}  // namespace

// The company holder starts empty and is shared with the session's company port. That port reads
// through the pointer, so what showCompany stores later is seen without telling the session.
WhatsAppSettingsScreen::WhatsAppSettingsScreen(WhatsAppSettingsOptions options, QWidget* parent)
    : ConsumerView(parent), company_(std::make_shared<std::optional<ShippingCompany>>()) {
    setObjectName(u"whatsapp-settings-screen"_s);
    const auto repository = read(notificationRepositoryProvider);
    // The screen is the session's parent and frees it. An options.pause that is set replaces the
    // real timer, which lets a caller control the waits.
    session_ = new WhatsAppGatewaySession(
        WhatsAppSessionPorts{
            .send = [repository](Json command) { return sendThrough(repository, std::move(command)); },
            .company = [company = company_] { return *company; },
            .userId = [] { return signedInUserId(); },
            .now = read(clockProvider),
            .pause = options.pause ? std::move(options.pause) : timerPause,
            .copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
            .timing = options.timing,
        },
        this);

    auto* header = withKey(new AppPageHeader, u"whatsapp-settings-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"ربط واتساب QR"_s, u"WhatsApp QR Link"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"جلسة الشركة والمجموعات وربط التجار والقوالب."_s,
             u"The company session, groups, merchant links and templates."_s);
    header->setIcon(materialIcon(u"chat"_s, [] { return themeInForce().scheme.primary; }));
    refresh_ = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }), QString(), {}),
                       u"whatsapp-settings-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    header->setActions({refresh_});

    pages_ = new QStackedWidget;
    auto* loading = withKey(new AppLoadingView, u"whatsapp-settings-loading"_s);
    bindText(loading, &AppLoadingView::setMessage, u"جاري تحميل بيانات الشركة"_s, u"Loading company details"_s);
    auto* noCompany = withKey(new AppEmptyView(QString(), materialIcon(u"business"_s, [] { return AppColors::textSubOn(); })),
                              u"whatsapp-settings-no-company"_s);
    bindText(noCompany, &AppEmptyView::setTitle, u"الشركة مش محددة"_s, u"No company selected"_s);
    body_ = new RebuiltRegion;
    auto* scroll = withKey(new AppPageBody(Column{body_, Stretch{}}.build()), u"whatsapp-settings-body-scroll"_s);
    scroll->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // Added in the order of the index constants: loading 0, no company 1, settings 2.
    pages_->addWidget(loading);
    pages_->addWidget(noCompany);
    pages_->addWidget(scroll);
    Column{header, Flex{1, pages_}}.attachTo(this);

    // Subscribed last, because showCompany uses the session, the refresh button, the stack and the
    // body region, which must all exist by then.
    watch(currentShippingCompanyProvider,
          [this](const AsyncValue<std::optional<ShippingCompany>>& company) { showCompany(company); });
    // Shows the state the provider already has, without waiting for it to change.
    showCompany(read(currentShippingCompanyProvider));
}

// Loading gives view 0, an error or an absent company gives view 1, and a known company gives view
// 2.
void WhatsAppSettingsScreen::showCompany(const AsyncValue<std::optional<ShippingCompany>>& company) {
    const bool settled = !company.isLoading();
    // A company counts as known only once loading has ended without an error. During a reload the
    // holder is therefore emptied, even if the provider still carries an earlier value.
    const std::optional<ShippingCompany> known =
        settled && !company.hasError() && company.hasValue() ? company.value() : std::nullopt;
    *company_ = known;
    // The refresh button has a handler only while a company is known, so no status read can start
    // from it without one.
    refresh_->setOnPressed(known ? std::function<void()>([this] {
        launch(session_->fetchStatus(), "Reading the WhatsApp status");
    })
                                 : nullptr);
    if (!settled) {
        pages_->setCurrentIndex(companyLoadingIndex);
        return;
    }
    if (!known) {
        pages_->setCurrentIndex(noCompanyIndex);
        return;
    }
    pages_->setCurrentIndex(settingsBodyIndex);
    // The last id is kept through loading and empty states. Going from company A to loading and
    // back to A shows the same body again, while going from A to B builds a new one.
    if (known->id == lastCompanyId_) return;
    lastCompanyId_ = known->id;
    // An empty name is passed as nullopt. The session outlives each body, since it belongs to the
    // screen.
    body_->setContent(new WhatsAppSettingsBody(known->id, known->name.isEmpty() ? std::nullopt : std::optional(known->name),
                                               session_));
    // After the frame, and only while the same company stands.
    QTimer::singleShot(0, this, [this, id = known->id] {
        // If A is replaced by B before A's timer fires, the ids differ and A's read is dropped,
        // leaving B's own timer to ask. The screen is the timer's context object, so nothing runs
        // once it is destroyed.
        if (session_->companyId() == id) launch(session_->fetchStatus(), "Reading the WhatsApp status");
    });
}

}  // namespace tarvo
