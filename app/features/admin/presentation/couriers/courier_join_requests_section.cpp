/*
 * Shows the courier join requests still waiting for a decision and carries out approving or
 * rejecting them. The page passes its requests to setRequests, which keeps the pending ones in a
 * list model; the list then makes cards and binds them by row. The hubs are watched separately, as
 * a card can be approved only once there are hubs to choose from. A press on a card starts a
 * coroutine that asks in a dialog, sends the change and, on success, invalidates the request and
 * courier providers so that both are read again.
 */
#include "features/admin/presentation/couriers/courier_join_requests_section.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/config/mobile_sign_in_email.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/couriers/courier_fleet_texts.h"
#include "features/admin/presentation/couriers/courier_join_request_dialogs.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/row_when_wide.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int joinDetailIconSize = 14;
constexpr int joinButtonsBesideFrom = 620;
constexpr quint32 joinAmberBorder = AppPalette::amber500;

ThemedText* joinDetailText(const QString& key) {
    return new ThemedText(
        key, [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2);
}

// The width is capped at 260 px so that one long value, such as an address, cannot take a whole
// line of the Wrap from the others.
QWidget* joinDetail(const QString& icon, ThemedText* text) {
    text->setMaximumWidth(260);
    return Row{new TintedIconView(materialIcon(icon, [] { return AppColors::textSubOn(); }), joinDetailIconSize,
                                  [] { return AppColors::textSubOn(); }),
               text}
        .spacing(AppSpace::s4)
        .build();
}

// Serves as the row's key in the list model, as part of the card's object name and as the id sent
// with the decision; it is empty when the record has none.
QString joinRequestId(const Json& request) { return anyTextField(presentField(request, "id")).value_or(QString()); }

// The status must be the exact string "pending"; a missing status or one of another type counts as
// not pending. The type is tested first because get would throw on a non-string.
bool isPendingJoinRequest(const Json& request) {
    const Json* status = presentField(request, "status");
    return status && status->is_string() && status->get<QString>() == u"pending"_s;
}

}  // namespace

// Approve is made without a callback and so starts disabled, until setRequest says there are hubs.
// Reject needs no hub and works from the start.
CourierJoinRequestCard::CourierJoinRequestCard(Actions actions, QWidget* parent)
    : View(parent), actions_(std::move(actions)), request_(Json::object()) {
    setObjectName(u"join-request-card"_s);
    name_ = new ThemedText(u"join-request-name"_s, [] { return AppType::cardTitle(); });
    phone_ = joinDetailText(u"join-request-phone"_s);
    email_ = joinDetailText(u"join-request-email"_s);
    time_ = joinDetailText(u"join-request-time"_s);
    approve_ = withKey(new AppButton(u"موافقة"_s, {}, AppButtonVariant::primary), u"join-request-approve"_s);
    approve_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    approve_->setCompact(true);
    reject_ = withKey(new AppButton(
                          u"رفض"_s,
                          [this] {
                              // The request is read at the press, so a re-used card rejects the
                              // one it shows now.
                              if (actions_.reject) actions_.reject(request_, reject_);
                          },
                          AppButtonVariant::danger),
                      u"join-request-reject"_s);
    reject_->setIcon(materialIcon(u"cancel"_s, [] { return AppPalette::white; }));
    reject_->setCompact(true);
    auto* details = Column{name_, Wrap{joinDetail(u"phone"_s, phone_), joinDetail(u"email"_s, email_),
                                       joinDetail(u"schedule"_s, time_)}
                                      .spacing(AppSpace::s14, AppSpace::s6)}
                        .spacing(AppSpace::s6)
                        .build();
    auto* buttons = Row{approve_, reject_}.spacing(AppSpace::s8).build();
    Column{new RowWhenWide(joinButtonsBesideFrom, AppSpace::s16, {details, buttons}, {1, 0})}
        .padding(AppSpace::s12)
        .attachTo(this);
}

// Binds the card to a request and to the state of the hubs. The list calls it again for a card
// that showed another request, so the label and the callback of approve are set in both
// directions.
void CourierJoinRequestCard::setRequest(const Json& request, bool hubsLoading, bool hasHubs) {
    request_ = request;
    setObjectName(u"join-request-card-"_s + joinRequestId(request_));
    name_->setText(joinRequestName(request_));
    phone_->setText(anyTextField(presentField(request_, "phone")).value_or(u"-"_s));
    email_->setText(joinRequestEmailText(request_, mobileSignInEmailDomain()));
    time_->setText(joinRequestTimeText(request_));
    // While hubs load, the section passes an empty hub list too, so this label appears on a
    // disabled button and explains why it cannot be pressed.
    approve_->setText(hubsLoading ? u"تحميل الفروع..."_s : u"موافقة"_s);
    // Enabled only with hubs to choose from: the button has a callback only then.
    if (hasHubs)
        approve_->setOnPressed([this] {
            if (actions_.approve) actions_.approve(request_, approve_);
        });
    else
        approve_->setOnPressed({});
}

void CourierJoinRequestCard::paintEvent(QPaintEvent*) {
    paintOutlinedCard(*this, AppRadius::rMedium);
}

// Wires three things together: the model keyed by request id, the list that draws from it, and the
// hub provider whose state decides whether approve is enabled.
CourierJoinRequestsSection::CourierJoinRequestsSection(QWidget* parent)
    : ConsumerView(parent), pending_([](const Json& request) { return joinRequestId(request); }) {
    setObjectName(u"courier-join-requests"_s);
    title_ = new ThemedText(u"join-requests-title"_s, [] { return AppType::sectionTitle(); });
    auto* hint = new ThemedText(
        u"join-requests-hint"_s, [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 3);
    hint->setText(u"راجع بيانات المندوب واختار فرعه قبل الموافقة. مش هيقدر يشتغل غير بعد ما توافق."_s);
    list_ = withKey(new LazyList, u"join-requests-list"_s);
    list_->setSpacing(AppSpace::s10);
    list_->setModel(&pending_);
    // The callbacks capture the section and are copied into each card. They are plain functions,
    // so launch runs the coroutine on its own and the text names the task.
    const CourierJoinRequestCard::Actions actions{
        .approve = [this](const Json& request,
                          AppButton* button) { launch(approve(request, button), "Approving a join request"); },
        .reject = [this](const Json& request,
                         AppButton* button) { launch(reject(request, button), "Rejecting a join request"); }};
    list_->setRows<CourierJoinRequestCard>([actions] { return new CourierJoinRequestCard(actions); },
                                           [this](CourierJoinRequestCard& card, int row) {
                                               // The hub state is read at binding time, so a card
                                               // holds the state of its last binding.
                                               card.setRequest(pending_.at(row), hubsLoading_, !hubs_.isEmpty());
                                           });
    Column{title_, hint, list_}.spacing(AppSpace::s10).padding(AppSpace::s14).attachTo(this);
    // Hidden until setRequests brings a pending request, so an empty frame never shows before the
    // data arrives.
    setVisible(false);
    watch(hubsProvider, [this](const AsyncValue<QList<Hub>>& hubs) {
        hubsLoading_ = hubs.isLoading();
        // Hubs count only when the value is settled. During a reload or after a failure an older
        // value may still be there, but the list is emptied, which disables approve.
        hubs_ = hubs.hasValue() && !hubs.hasError() && !hubs.isLoading() ? hubs.value() : QList<Hub>{};
        // The hub state is not part of the model's items, so the same requests are set again to
        // have the rows take it up.
        pending_.setItems(pending_.items());
    });
}

// The title counts what is left after filtering: of 5 requests with 2 pending it shows 2. With
// none pending the whole section disappears.
void CourierJoinRequestsSection::setRequests(const QList<Json>& requests) {
    QList<Json> pending;
    for (const Json& request : requests)
        if (isPendingJoinRequest(request)) pending.append(request);
    title_->setText(joinRequestsTitle(pending.size()));
    pending_.setItems(pending);
    setVisible(!pending.isEmpty());
}

// The request is a copy in the coroutine's frame, since the card that passed it may be bound to
// another request while the dialog is open. The QPointers turn null if the section or the button
// is deleted in the meantime.
QCoro::Task<> CourierJoinRequestsSection::approve(Json request, AppButton* button) {
    QPointer self(this);
    QPointer<AppButton> busy(button);
    const std::optional<qint64> hubId = co_await askJoinApprovalHub(this, request, hubs_);
    // The section must be tested before any member is used after the wait; a cancelled dialog ends
    // here too, with nothing sent.
    if (!self || !hubId) co_return;
    // The container and the repository are fetched now because the section may be gone once the
    // change is done. The shared pointer keeps the repository alive for the call.
    ProviderContainer& providers = container();
    const std::shared_ptr<AuthRepository> repository = read(authRepositoryProvider);
    const QString id = joinRequestId(request);
    // The inner lambda captures by reference, which holds because id, hubId and repository live in
    // this coroutine's frame until runChange has finished.
    const auto change =
        co_await runChange(this, {.busy = busy, .success = [] { return u"تم اعتماد المندوب وربطه بالفرع"_s; }},
                           [&] { return repository->approveCourierJoinRequest(id, *hubId); });
    // The lists reload after a success even when the page went meanwhile.
    if (change.outcome() && *change.outcome()) {
        providers.invalidate(courierJoinRequestsProvider);
        providers.invalidate(couriersProvider);
    }
}

// Follows the same steps as approve, with a reason in place of a hub: copy the request, ask, test
// that the section still exists, fetch what is needed, then send.
QCoro::Task<> CourierJoinRequestsSection::reject(Json request, AppButton* button) {
    QPointer self(this);
    QPointer<AppButton> busy(button);
    const std::optional<QString> reason = co_await askJoinRejectionReason(this);
    if (!self || !reason) co_return;
    ProviderContainer& providers = container();
    const std::shared_ptr<AuthRepository> repository = read(authRepositoryProvider);
    const QString id = joinRequestId(request);
    const auto change = co_await runChange(this, {.busy = busy, .success = [] { return u"تم رفض طلب المندوب"_s; }},
                                           [&] { return repository->rejectCourierJoinRequest(id, *reason); });
    // An absent outcome and a false one both leave the lists as they are. The test uses no member,
    // so it holds without the section.
    if (change.outcome() && *change.outcome()) {
        providers.invalidate(courierJoinRequestsProvider);
        providers.invalidate(couriersProvider);
    }
}

void CourierJoinRequestsSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(joinAmberBorder), 1.5));
    p.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    // The inset is half of the 1.5 px pen, which keeps the amber border from being clipped at the
    // widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
