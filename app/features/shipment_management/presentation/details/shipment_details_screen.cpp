/*
 * Builds the page of one shipment and runs the changes made from it. An AsyncValueView over the
 * detail provider calls showShipment, which picks the not-found panel, the merchant view or the
 * staff blocks, and replacePage swaps the result in while keeping the scroll position. Buttons get
 * their callbacks from actionsFor, whose dialogs submit through detailsSubmitting into
 * afterMutation; redistribution runs its own dialog and then reloads. The flag busy_ is shared
 * state: setBusy stores it and redraws, so each rebuilt button sees the current value. Dialogs and
 * requests can outlast the page, hence the QPointer checks after suspension points.
 */
#include "features/shipment_management/presentation/details/shipment_details_screen.h"

#include "core/config/public_site.h"
#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/shipment_slots.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/notification_only_failure.h"
#include "core/utils/phone_number.h"
#include "core/utils/whatsapp_phone.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_detail_panel.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/details/details_courier_dialog.h"
#include "features/shipment_management/presentation/details/merchant_shipment_details.h"
#include "features/shipment_management/presentation/details/shipment_attention_section.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "features/shipment_management/presentation/details/shipment_details_cards.h"
#include "features/shipment_management/presentation/details/shipment_history_sections.h"
#include "features/shipment_management/presentation/details/shipment_money_card.h"
#include "features/shipment_management/presentation/details/shipment_summary_card.h"
#include "features/shipment_management/presentation/dialogs/edit_cod_dialog.h"
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"
#include "features/shipment_management/presentation/dialogs/reopen_shipment_dialog.h"
#include "features/shipment_management/presentation/dialogs/staff_delivery_dialog.h"
#include "features/shipment_management/presentation/dialogs/status_transition_dialog.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "features/shipment_management/presentation/shared/shipment_table_printing.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

constexpr int detailsPageMaxWidth = 1280;  // the page's column on wide windows

// An absent role covers a profile still loading, a failed load and a signed-out user alike. An
// error wins even when a value is present, so a role is not taken from a failed load. The layout
// function receives the empty optional and decides what to show for it.
std::optional<UserRole> detailsRole(const AsyncValue<std::optional<UserProfile>>& profile) {
    if (!profile.hasValue() || profile.hasError() || !profile.value()) return std::nullopt;
    return profile.value()->role;
}

// A dialog's submission through the page's change step; nothing once the page has gone.
template <typename V>
DetailsSubmit<V> detailsSubmitting(QPointer<ShipmentDetailsScreen> screen,
                                   std::function<QCoro::Task<ActionOutcome<>>(const V&)> send) {
    // This lambda is not a coroutine. It copies the page pointer, the sender and the value onward
    // before the first suspension, so the task does not lean on the lambda's own captures staying
    // alive.
    return [screen, send](V value, QWidget* dialog) -> QCoro::Task<bool> {
        // The caller always needs a task to await, so a page that has gone is answered with a tiny
        // coroutine yielding false, which means "not saved" to the dialog. Nothing is sent in that
        // case.
        if (!screen) return []() -> QCoro::Task<bool> { co_return false; }();
        return screen->afterMutation([send, value] { return send(value); }, QPointer(dialog));
    };
}

// The guarded assignment of one shipment as one change: it fails with the first failed shipment's message.
QCoro::Task<ActionOutcome<>> assignDetailsCourier(QPointer<QWidget> context, QString courierId, QString shipmentId) {
    // The assignment under branch rules takes a list of shipments, so the single id is wrapped in
    // one. All parameters are taken by value because they must live in the coroutine frame across
    // the co_await.
    QStringList ids;
    ids << shipmentId;
    const ActionOutcome<CourierBulkOutcome> outcome = co_await assignCourierUnderBranchRules(context, courierId, ids);
    // There are two levels of failure. The call as a whole can fail, and then its error is passed
    // on unchanged; or it can succeed while listing a shipment that was refused, which the code
    // below turns into a failure too.
    if (!outcome) co_return ActionOutcome<>::failure(outcome.error());
    const QList<CourierGuardOutcome> failed = outcome.value().failed();
    if (failed.isEmpty()) co_return ActionOutcome<>::success();
    const QString message = failed.first().message.isEmpty()
                                ? trText(u"المندوب متعينش"_s, u"Failed to assign courier"_s)
                                : failed.first().message;
    // The refusal text is wrapped in an exception so that afterMutation can treat it like any
    // other failed change. The text travels as UTF-8, which keeps Arabic messages intact.
    co_return ActionOutcome<>::failure(std::make_exception_ptr(std::runtime_error(message.toStdString())));
}

// For a dialog without a save button of its own to hold busy.
QCoro::Task<> submitAndClose(DetailsSubmit<QString> submit, QString value, QPointer<QWidget> dialog) {
    // The dialog may be destroyed while the submission is awaited, so the pointer is tested again
    // before closing. A false result leaves the dialog open for another choice.
    const bool sent = co_await submit(std::move(value), dialog);
    if (sent && dialog) AppDialog::closeWith(dialog.data(), true);
}

// The COD edit sends every other editable field as the shipment has it.
ShipmentAdminEdit codEditOf(const Shipment& shipment, const CodEditChoice& choice) {
    // Only the note and the amount come from the dialog; the rest is copied from the shipment as
    // it was when the page was drawn. A field added to ShipmentAdminEdit has to be copied here as
    // well, or this edit would send its default. A shipment without a courier sends an empty id,
    // and one without a service type sends "standard".
    ShipmentAdminEdit edit;
    edit.adminNote = choice.adminNote;
    edit.amountToCollect = choice.amountToCollect;
    edit.city = shipment.customerCity;
    edit.courierId = shipment.courierId.value_or(QString());
    edit.customerAddress = shipment.customerAddress;
    edit.customerName = shipment.customerName;
    edit.shippingCost = shipment.shippingCost;
    edit.weight = shipment.weight;
    edit.customerPhone = shipment.customerPhone;
    edit.maxDeliveryAttempts = shipment.maxDeliveryAttempts;
    edit.merchantId = shipment.merchantId;
    edit.zoneId = shipment.zoneId;
    edit.serviceType = shipment.serviceType.value_or(u"standard"_s);
    return edit;
}

}  // namespace

// The parameter is moved into shipmentId_, so the body must read the member and never the
// parameter. The retry button invalidates the detail provider, which makes the async view load
// again. Watching the profile matters because the role can arrive after the shipment: the page is
// then drawn again with the layout for that role.
ShipmentDetailsScreen::ShipmentDetailsScreen(QString shipmentId, QWidget* parent)
    : ConsumerView(parent), shipmentId_(std::move(shipmentId)), page_(new RebuiltRegion) {
    setObjectName(u"shipment-details"_s);
    auto* body = new AsyncValueView(
        shipmentDetailProvider(shipmentId_), page_,
        AsyncViewParts<std::optional<Shipment>>{
            .show = [this](const std::optional<Shipment>& shipment) { showShipment(shipment); },
            .errorPage = detailsErrorPage([this] { container().invalidate(shipmentDetailProvider(shipmentId_)); })},
        nullptr, container());
    Column{body}.attachTo(this);
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { refresh(); });
}

// Awaits runChange, which reports the busy state through setBusy, and then sorts the result into
// three cases: succeeded, failed, or neither. The last returns false with no message and no
// reload. Since callerShowsFailure is set, the failure texts are chosen here, where the sending
// dialog is known.
QCoro::Task<bool> ShipmentDetailsScreen::afterMutation(std::function<QCoro::Task<ActionOutcome<>>()> action,
                                                       QPointer<QWidget> reportOn) {
    const ChangeOutcome<> change = co_await runChange(
        this,
        {.setBusy = [this](bool busy) { setBusy(busy); },
         .success = bilingual(u"تم التنفيذ وتحديث بيانات الشحنة"_s, u"Action completed and shipment updated"_s),
         .callerShowsFailure = true},
        std::move(action));
    // The reload comes before the return to the dialog, so the fresh data is already requested
    // when the dialog closes.
    if (change.succeeded()) reloadAfterChange();
    if (!change.failed()) co_return change.succeeded();
    // Only the customer's message failed: the change itself is saved, so it is not sent again; as on any
    // failure, nothing is reloaded.
    const bool saved = isNotificationOnlyFailure(change.error());
    // The warning is shown on the page because this path returns true, on which the sending dialog
    // may close. A real failure goes over the dialog instead, and falls back to the page when the
    // dialog was destroyed during the wait or none was given.
    if (saved) {
        AppSnackbars::warning(this, shipmentSavedNotificationFailedMessage());
    } else {
        AppSnackbars::error(
            reportOn ? reportOn.data() : this,
            trText(u"الإجراء ده متنفذش: "_s, u"This action was not done: "_s) + friendlyErrorMessage(change.error()));
    }
    co_return saved;
}

// Two separate signals are needed: the bump is for the shipment details, while the table
// controller keeps its own list and would go on showing the old row without its refresh.
void ShipmentDetailsScreen::reloadAfterChange() {
    container().read(shipmentDetailRefreshProvider.notifier()).bump();
    container().read(shipmentTableControllerProvider.notifier()).refresh();
}

// The flag must be stored before the redraw, because actionsFor and the redistribute card read
// busy_ while the blocks are being built. One change therefore redraws the page twice, once when
// it starts and once when it ends.
void ShipmentDetailsScreen::setBusy(bool busy) {
    busy_ = busy;
    refresh();
}

// Fills the callbacks for one drawing of the page. Each lambda holds its own copy of the shipment
// or its id, because the reference passed in ends with the drawing while a button may be pressed
// much later. The outer lambdas use `this`, as they run from the page's own buttons; the senders
// inside the dialogs use the guarded pointer, which detailsSubmitting tests before it starts the
// change.
ShipmentDetailsActions ShipmentDetailsScreen::actionsFor(const Shipment& shipment) {
    const QPointer self(this);
    ShipmentDetailsActions actions;
    actions.busy = busy_;
    actions.printWaybill = [this, shipment] {
        launch(printShipmentWaybill(this, container(), shipment,
                                    bilingual(u"البوليصة ماتطبعتش: "_s, u"The waybill did not print: "_s)),
               "Printing a shipment's waybill");
    };
    actions.assignCourier = [this, shipment] { launch(assignCourier(shipment), "Assigning a shipment's courier"); };
    actions.editCod = [this, self, shipment] {
        launch(showEditCodDialog(this, shipment,
                                 detailsSubmitting<CodEditChoice>(self,
                                                                  [self, shipment](const CodEditChoice& choice) {
                                                                      // The sender passes the edit together with the
                                                                      // unedited shipment, so the controller gets both the
                                                                      // new values and the state they were based on.
                                                                      return self->read(shipmentControllerProvider.notifier())
                                                                          .updateShipmentAdmin(codEditOf(shipment, choice),
                                                                                               shipment);
                                                                  })),
               "Editing a shipment's COD");
    };
    actions.reopen = [this, self, shipment] {
        launch(showReopenShipmentDialog(
                   this, shipment,
                   detailsSubmitting<ReopenChoice>(self,
                                                   [self, id = shipment.id](const ReopenChoice& choice) {
                                                       // Only the id is captured here: the reopening is
                                                       // described fully by the id and the dialog's notes,
                                                       // reason and target status.
                                                       return self->read(shipmentControllerProvider.notifier())
                                                           .reopenShipmentWithFinancialReversal(
                                                               id, choice.adminNotes, choice.reason, choice.target);
                                                   })),
               "Reopening a shipment");
    };
    actions.recordDelivery = [this, self, shipment] {
        launch(showStaffDeliveryDialog(
                   this, shipment,
                   detailsSubmitting<StaffDeliveryChoice>(self,
                                                          [self, shipment](const StaffDeliveryChoice& choice) {
                                                              // The dialog's choice is copied field by field into
                                                              // the record the controller takes, so a field added
                                                              // to the dialog reaches the controller only if it is
                                                              // also copied here.
                                                              CourierDeliveryRecord record;
                                                              record.status = choice.outcome;
                                                              record.collectedAmount = choice.collectedAmount;
                                                              record.recipientName = choice.recipientName;
                                                              record.failureReason = choice.failureReason;
                                                              record.notes = choice.notes;
                                                              return self->read(shipmentControllerProvider.notifier())
                                                                  .recordCourierDelivery(shipment, record);
                                                          })),
               "Recording a staff delivery");
    };
    // The target status is fixed by the button that was pressed and is captured for the sender.
    // The dialog adds just the note and the rescheduled date.
    actions.changeStatus = [this, self, id = shipment.id](ShipmentStatus target) {
        launch(showStatusTransitionDialog(
                   this, target,
                   detailsSubmitting<StatusTransitionChoice>(self,
                                                             [self, id, target](const StatusTransitionChoice& choice) {
                                                                 return self->read(shipmentControllerProvider.notifier())
                                                                     .updateStatus(id, target, choice.note,
                                                                                   choice.rescheduledDate);
                                                             })),
               "Changing a shipment status");
    };
    return actions;
}

// Texts made with trText are fixed when their widget is built, so a language change needs the
// whole content built again.
void ShipmentDetailsScreen::retranslateUi() { refresh(); }

// The shipment shown is drawn again for the signed-in role, a change that runs and the language; the
// loading and the failure are the async-value view's.
void ShipmentDetailsScreen::refresh() {
    // Does nothing until the detail provider holds a value without an error. Drawing earlier would
    // put a page over the loading or failure view.
    const AsyncValue<std::optional<Shipment>>& detail = read(shipmentDetailProvider(shipmentId_));
    if (detail.hasValue() && !detail.hasError()) showShipment(detail.value());
}

// An empty optional is a successful load that found no shipment, which is different from a failed
// load and gets its own panel. With no role yet, the layout function still returns a layout, so
// the page never waits for the profile.
void ShipmentDetailsScreen::showShipment(const std::optional<Shipment>& shipment) {
    QWidget* next = nullptr;
    if (!shipment) {
        next = detailsMessagePanel(
            u"details-not-found"_s, trText(u"الشحنة دي مش موجودة"_s, u"Shipment Not Found"_s),
            trText(u"الشحنة غير موجودة أو تم حذفها، أو لا تملك صلاحية عرضها."_s,
                   u"This shipment does not exist, was deleted, or you do not have permission to view it."_s),
            trText(u"العودة للشحنات"_s, u"Back to Shipments"_s), [this] { goBack(); });
    } else {
        const ShipmentDetailsLayout layout = shipmentDetailsLayout(detailsRole(read(userProfileProvider)), *shipment);
        std::vector<LayoutItem> blocks;
        if (layout.merchantView)
            blocks.emplace_back(merchantShipmentDetails(*shipment, [this] { goBack(); }));
        else
            blocks = staffBlocks(*shipment, layout);
        blocks.emplace_back(Space{AppSpace::s24});
        auto* body =
            withKey(new AppPageBody(Column{std::move(blocks)}.spacing(AppSpace::s12).build(), detailsPageMaxWidth),
                    u"details-body"_s);
        body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        next = body;
    }
    replacePage(next);
}

// Builds the staff view in two groups: the main column with the customer and history cards, and
// the side panel with actions, money and technical data. The header, the redistribute card and the
// attention section stand above both. Everything is created anew on each call, so no widget from
// an earlier drawing may be kept elsewhere.
std::vector<LayoutItem> ShipmentDetailsScreen::staffBlocks(const Shipment& shipment,
                                                           const ShipmentDetailsLayout& layout) {
    auto* header = withKey(new AppPageHeader, u"details-page-header"_s);
    header->setTitle(trText(u"تفاصيل الشحنة"_s, u"Shipment Details"_s));
    auto* reload =
        bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refreshAll(); }), u"details-refresh"_s),
                    u"تحديث"_s, u"Refresh"_s);
    header->setBack([this] { goBack(); }, u"details-back"_s);
    header->setActions({reload});
    // The number is copied because the call and WhatsApp lambdas outlive the shipment reference.
    const QString phone = shipment.customerPhone;
    std::vector<LayoutItem> mainBlocks;
    mainBlocks.emplace_back(new ShipmentSummaryCard(shipment));
    mainBlocks.emplace_back(detailsCustomerCard(
        shipment, [this, phone] { openLink(u"tel:"_s + normalizePhoneNumber(phone)); },
        [this, phone] {
            // Both links are built when the button is pressed, so the country used for the
            // WhatsApp number is the one that applies at that moment, not at drawing time.
            openLink(PublicSite::whatsAppChatBase() + formatWhatsAppPhone(phone, AppCurrency::resolveCountry().code));
        }));
    mainBlocks.emplace_back(detailsAttemptsSection(shipmentId_, container()));
    // An absent service type compares unequal to "sack", so such a shipment gets no photo card.
    if (shipment.serviceType == u"sack"_s) mainBlocks.emplace_back(sackPhotosCardFor(shipmentId_));
    mainBlocks.emplace_back(detailsTimelineSection(shipmentId_, container()));
    mainBlocks.emplace_back(detailsAuditSection(shipmentId_, container()));
    auto* main = new QWidget;
    Column{std::move(mainBlocks)}.spacing(AppSpace::s12).attachTo(main);
    // One set of callbacks serves both the actions card and the header card, so their buttons
    // behave alike and share the same busy state.
    const ShipmentDetailsActions actions = actionsFor(shipment);
    std::vector<LayoutItem> side;
    if (layout.canManage) side.emplace_back(detailsActionsCard(shipment, actions));
    side.emplace_back(new ShipmentMoneyCard(shipment));
    side.emplace_back(detailsTechnicalCard(shipment));
    auto* sidePanel = new QWidget;
    Column{std::move(side)}.spacing(AppSpace::s12).attachTo(sidePanel);

    std::vector<LayoutItem> blocks;
    blocks.emplace_back(header);
    // The header card receives the address of a local, valid only until this method returns, so it
    // must copy any callback its buttons keep. A null pointer means the user may not manage the
    // shipment.
    blocks.emplace_back(detailsHeaderCard(shipment, layout.canManage ? &actions : nullptr));
    if (layout.redistributeCard)
        blocks.emplace_back(detailsRedistributeCard(
            shipment, busy_, [this, s = shipment] { launch(redistribute(s), "Redistributing a shipment"); }));
    blocks.emplace_back(new ShipmentAttentionSection(shipment));
    blocks.emplace_back(new AppDetailPanel(main, sidePanel, trText(u"الإجراءات والمال"_s, u"Actions & Finance"_s)));
    return blocks;
}

// Swaps the content and restores the scroll position, without which every busy change would throw
// the reader back to the top. The old position must be read before setContent replaces the old
// widget. Content that is not a scroll area counts as position 0.
void ShipmentDetailsScreen::replacePage(QWidget* next) {
    int scrolled = 0;
    if (auto* old = qobject_cast<QScrollArea*>(page_->content())) scrolled = old->verticalScrollBar()->value();
    page_->setContent(next);
    // The restore waits for the next turn of the event loop, because a scroll bar clamps its value
    // to its range and the new content has no laid-out range yet. For example, 640 set at once
    // could end as 0. On a page that became shorter, the value ends at the new maximum. The scroll
    // area is the timer's context, so the callback is dropped if that widget is destroyed first.
    if (auto* scroll = qobject_cast<QScrollArea*>(next); scroll && scrolled > 0)
        QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

// Invalidates the page's providers for this shipment alone and leaves the shipment table as it is.
// The timeline and audit sections share one provider, so a single invalidation covers both.
void ShipmentDetailsScreen::refreshAll() {
    container().invalidate(shipmentDetailProvider(shipmentId_));
    container().invalidate(shipmentDetailTimelineProvider(shipmentId_));
    container().invalidate(shipmentAttemptsProvider(shipmentId_));
    container().invalidate(shipmentMoneyCustodyProvider(shipmentId_));
}

void ShipmentDetailsScreen::goBack() {
    // The local shared pointer keeps the router alive during the call. Leaving may take this page
    // down, so nothing here touches the page after popOr.
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    router->popOr(shipmentsRoute());
}

void ShipmentDetailsScreen::openLink(const QString& link) {
    // Strict parsing refuses a malformed link, and the method then returns without a message. The
    // snackbar is for a well-formed link that could not be opened.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) return;
    if (!openOutsideLink(url)) AppSnackbars::error(this, trText(u"مقدرناش نفتح: "_s, u"Could not open: "_s) + link);
}

// This dialog reports by itself whether the shipment moved, so the change does not pass through
// afterMutation and busy_ stays untouched. The shipment is taken by value to survive the wait.
QCoro::Task<> ShipmentDetailsScreen::redistribute(Shipment shipment) {
    QPointer self(this);
    QList<Shipment> one;
    one << shipment;
    const bool moved = co_await showRedistributeDialog(this, one);
    // The page is tested first: once it has gone, the reloads below would run on a destroyed
    // object.
    if (!self || !moved) co_return;
    reloadAfterChange();
    refreshAll();
}

// The dialog hands over a courier id and itself, and the submission runs in this order:
// assignDetailsCourier, then afterMutation's reload or message, then closing on success. The
// dialog is also the context for the branch rules, so it is passed as a guarded pointer.
QCoro::Task<> ShipmentDetailsScreen::assignCourier(Shipment shipment) {
    const QPointer self(this);
    co_await showDetailsCourierDialog(
        this, shipment.courierId, [self, id = shipment.id](QString courierId, QWidget* dialog) {
            const QPointer<QWidget> shown(dialog);
            // The callback only starts the coroutine and returns its task; the captured id and
            // pointers are copied into the coroutine's parameters before the first suspension.
            return submitAndClose(detailsSubmitting<QString>(self,
                                                             [shown, id](const QString& courier) {
                                                                 return assignDetailsCourier(shown, courier, id);
                                                             }),
                                  std::move(courierId), shown);
        });
}

}  // namespace tarvo
