/*
 * Shows one runsheet and lets the user act on it. Two nested views load the runsheet and its
 * shipments; their callbacks store the results in runsheet_ and shipments_ and call showBody(),
 * which draws nothing until both are there. The runsheet's status then decides which action
 * buttons, row controls and returns section appear. An action button launches a coroutine that
 * opens a dialog or sends a change to the controller. None of these coroutines edits the stored
 * copies; new content comes in through the views' callbacks.
 */
#include "features/operations/presentation/runsheets/runsheet_details_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/return_receiving_section.h"
#include "features/operations/presentation/runsheets/append_shipments_dialog.h"
#include "features/operations/presentation/runsheets/runsheet_detail_figures.h"
#include "features/operations/presentation/runsheets/runsheet_print_dialog.h"
#include "features/operations/presentation/runsheets/runsheet_reason_dialogs.h"
#include "features/operations/presentation/runsheets/runsheet_settlement_dialog.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

constexpr int removeReasonLines = 2;

// The frame shared by the actions and the shipments: a titled card with a muted subtitle above the
// content. The texts are fixed when it is built, so a change of language needs a new card.
QWidget* detailsSection(const QString& key, const QString& title, const QString& subtitle, QWidget* content) {
    auto* card = withKey(new AppSectionCard, key);
    card->setTitle(title);
    card->setChild(Column{mutedLine(subtitle, {}), content}.spacing(AppSpace::s12).build());
    return card;
}

// An empty callback is accepted for buttons whose action needs a pointer to the button itself; the
// caller sets it afterwards, as actionBar() does for activation.
AppButton* actionButton(const QString& key, const QString& label, const QString& icon, AppButtonVariant variant,
                        std::function<void()> pressed) {
    auto* button = withKey(new AppButton(label, std::move(pressed), variant), key);
    const quint32 tint = variant == AppButtonVariant::primary ? AppPalette::white : AppColors::textOn();
    button->setIcon(materialIcon(icon, [tint] { return tint; }));
    return button;
}

// The removal question: the reason as typed, possibly empty; none when the user does not confirm.
QCoro::Task<std::optional<QString>> confirmRemoval(QWidget* context, QString trackingNumber) {
    // The buttons are made before the dialog exists, so they reach it later through this content
    // widget, which the dialog will hold.
    auto* content = new QWidget;
    QPlainTextEdit* reason = multiLineField(u"runsheet-remove-reason"_s, removeReasonLines);
    auto* label = new QLabel(trText(u"سبب الحذف"_s, u"Reason for removal"_s));
    label->setBuddy(reason);
    Column{plainLabel(trText(u"الشحنة "_s, u"Shipment "_s) + trackingNumber +
                          trText(u" هترجع المخزن."_s, u" will return to the warehouse."_s),
                      u"runsheet-remove-text"_s),
           label, reason}
        .spacing(AppSpace::s6)
        .attachTo(content);
    auto* cancel = withKey(new AppButton(
                               trText(u"إلغاء"_s, u"Cancel"_s), [content] { AppDialog::dismissHolding(content); },
                               AppButtonVariant::tertiary),
                           u"runsheet-remove-cancel"_s);
    // The text is read at the press, not when the button is built. An empty field still closes
    // with a value, an empty string, which is how removeShipment() tells "no reason given" from
    // "cancelled".
    auto* confirm = withKey(
        new AppButton(
            trText(u"حذف من الشيت"_s, u"Remove from Runsheet"_s),
            [content, reason] { AppDialog::closeWith(content, reason->toPlainText()); }, AppButtonVariant::danger),
        u"runsheet-remove-confirm"_s);
    AppDialogParts parts;
    parts.title = trText(u"حذف شحنة من الشيت"_s, u"Remove a shipment from the runsheet"_s);
    parts.subtitle = trackingNumber;
    parts.content = content;
    parts.actions = {cancel, confirm};
    parts.destructive = true;
    parts.headerIcon = materialIcon(u"remove_circle_outline"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace

// Builds the lasting skeleton: header, body and the regions that showBody() fills later. The
// regions are created in the initializer list, ahead of the two views, because the views'
// callbacks end up writing into them.
RunsheetDetailsScreen::RunsheetDetailsScreen(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent),
      runsheetId_(runsheetId),
      figures_(new RebuiltRegion),
      actions_(new RebuiltRegion),
      returnsRoom_(new QVBoxLayout),
      shipmentsCard_(new RebuiltRegion) {
    setObjectName(u"runsheet-details-screen"_s);
    auto* header = withKey(new AppPageHeader, u"runsheet-details-header"_s);
    // The title captures a copy of the id rather than the page, as it needs nothing else and can
    // be worked out before the runsheet has loaded.
    bindText(header, &AppPageHeader::setTitle,
             [id = runsheetId_] { return trText(u"شيت مندوب #"_s, u"Courier runsheet #"_s) + QString::number(id); });
    bindText(header, &AppPageHeader::setSubtitle, u"تابع شحنات الشيت، ابعته للمندوب، وقفل حسابه"_s,
             u"Follow the runsheet's shipments, send it to the courier and close its account"_s);
    header->setIcon(materialIcon(u"assignment"_s, {}));
    header->setBack([this] { goBack(); }, u"runsheet-details-back"_s, bilingual(u"رجوع"_s, u"Back"_s));
    header->setActions({bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, QString(), [this] { refreshAll(); }),
                                            u"runsheet-details-refresh"_s),
                                    u"تحديث"_s, u"Refresh"_s)});

    // The returns section gets a permanent host, so that it can come and go with the status and
    // still keep its place between the actions and the shipments. setLayout() gives the host
    // ownership of returnsRoom_, and the zero margins keep the card in line with its neighbours.
    auto* returnsHost = new QWidget;
    returnsRoom_->setContentsMargins(0, 0, 0, 0);
    returnsHost->setLayout(returnsRoom_);
    // The stretch at the end takes up spare height, so a runsheet with few shipments keeps its
    // cards at the top.
    auto* content = Column{figures_, actions_, returnsHost, shipmentsCard_, Stretch{}}.spacing(AppSpace::s16).build();
    auto* body = withKey(new AppPageBody(content), u"runsheet-details-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // This view wraps the body and is itself wrapped by the runsheet's view below. Either callback
    // may be the first to run, so each one only stores its value and leaves it to showBody() to
    // check for the other.
    auto* shipmentsView =
        new AsyncValueView(runsheetShipmentsProvider(runsheetId_), body,
                           {.show =
                                [this](const QList<Shipment>& shipments) {
                                    shipments_ = shipments;
                                    showBody();
                                },
                            .errorPrefix = bilingual(u"الشحنات ماتحملتش: "_s, u"The shipments did not load: "_s),
                            .retry = [this] { refreshAll(); }},
                           nullptr, container());
    auto* runsheetView =
        new AsyncValueView(runsheetDetailsProvider(runsheetId_), shipmentsView,
                           {.show =
                                [this](const Runsheet& runsheet) {
                                    // After a refresh the new runsheet may be drawn beside the
                                    // previous shipments, or the other way round, until the second
                                    // value arrives and showBody() runs again.
                                    runsheet_ = runsheet;
                                    showBody();
                                },
                            .errorPrefix = bilingual(u"الشيت ماتحملش: "_s, u"The runsheet did not load: "_s),
                            .retry = [this] { refreshAll(); }},
                           nullptr, container());
    Column{header, Flex{1, runsheetView}}.attachTo(this);
}

// Serves the header's button and the retry of both views, so a failure in one load asks for all
// three again. The return items are included because they have a provider of their own, which
// reloading the runsheet and its shipments does not touch here.
void RunsheetDetailsScreen::refreshAll() {
    container().invalidate(runsheetDetailsProvider(runsheetId_));
    container().invalidate(runsheetShipmentsProvider(runsheetId_));
    container().invalidate(runsheetReturnItemsProvider(runsheetId_));
}

// The warehouse route is handed over as the place to go when there is no earlier page to pop, as
// when this page was the first one opened. Without a router the press does nothing.
void RunsheetDetailsScreen::goBack() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    router->popOr(warehouseRoute());
}

// Forgetting the status forces the action buttons to be built again. Otherwise showBody() would
// find the status unchanged and keep the buttons with their texts in the former language.
void RunsheetDetailsScreen::retranslateUi() {
    barStatus_.reset();
    showBody();
}

// The one place that redraws the page's contents. The methods it calls dereference runsheet_ and
// shipments_ without checking, so they rely on the test on the first line and must not be called
// before it has passed.
void RunsheetDetailsScreen::showBody() {
    if (!runsheet_ || !shipments_) return;
    figures_->setContent(figures());
    // The buttons follow the status, and stay while a reload of the same status runs.
    if (barStatus_ != runsheet_->status) {
        // An empty barStatus_ differs from every status, so the first complete load and the call
        // from retranslateUi() both get here.
        barStatus_ = runsheet_->status;
        actions_->setContent(detailsSection(u"runsheet-actions"_s, trText(u"إجراءات الشيت"_s, u"Runsheet actions"_s),
                                            trText(u"اللي ينفع تعمله في الشيت وهو في حالته دي"_s,
                                                   u"What you can do with the runsheet in its current status"_s),
                                            actionBar()));
    }
    followReturns();
    shipmentsCard_->setContent(shipmentsCard());
}

// Takes the status from the runsheet but the numbers from the loaded shipments, counted again at
// each redraw, so the strip agrees with the rows listed below it.
QWidget* RunsheetDetailsScreen::figures() const {
    const RunsheetDetailFigures counted = RunsheetDetailFigures::of(*shipments_);
    return withKey(
        new AppKpiStrip(
            {{trText(u"الحالة"_s, u"Status"_s), runsheetStatusLabel(runsheet_->status), {}, AppPalette::blue600},
             {trText(u"الشحنات"_s, u"Shipments"_s), QString::number(counted.shipments), {}, AppPalette::blue600},
             {trText(u"اتسلم"_s, u"Delivered"_s), QString::number(counted.delivered), {}, AppPalette::emerald500},
             {trText(u"مرتجع"_s, u"Return"_s), QString::number(counted.returned), {}, AppPalette::red500},
             {trText(u"ناقص"_s, u"Short"_s), QString::number(counted.missing), {}, AppPalette::amber500},
             {trText(u"تحصيل المتسلم"_s, u"Collected on delivered"_s),
              AppCurrency::format(counted.collected),
              {},
              AppPalette::cyan500}}),
        u"runsheet-figures"_s);
}

// Builds the buttons for the current status; printing is offered in all of them. A created
// runsheet gets print, append and activate; an active one print, settle and cancel dispatch; one
// receiving returns print, complete and reopen; a closed one print and reopen.
QWidget* RunsheetDetailsScreen::actionBar() {
    const RunsheetStatus status = runsheet_->status;
    // The press callback copies the reason, since this helper and its arguments are gone by the
    // time the button is pressed.
    const auto reasonButton = [this](const QString& key, const QString& label, const QString& icon,
                                     RunsheetReason reason) {
        return actionButton(key, label, icon, AppButtonVariant::secondary,
                            [this, reason] { launch(askReason(reason), "Sending a runsheet reason"); });
    };
    QList<QWidget*> buttons{
        actionButton(u"runsheet-print"_s, trText(u"طباعة شيت المندوب"_s, u"Print Courier Runsheet"_s), u"print"_s,
                     AppButtonVariant::primary, [this] { launch(print(), "Printing a runsheet"); })};
    if (status == RunsheetStatus::created) {
        buttons << actionButton(u"runsheet-append"_s, trText(u"إضافة شحنات للشيت"_s, u"Add Shipments to Runsheet"_s),
                                u"add_box"_s, AppButtonVariant::secondary,
                                [this] { launch(appendShipments(), "Adding shipments to a runsheet"); });
        // Made without a callback first, because the callback has to hold the finished button to
        // show it as busy. The QPointer turns null if the bar is rebuilt and the button deleted
        // while the change runs.
        AppButton* activate =
            actionButton(u"runsheet-activate"_s, trText(u"ابعت الشيت للمندوب"_s, u"Send Runsheet to Courier"_s),
                         u"phone"_s, AppButtonVariant::secondary, {});
        activate->setOnPressed([this, button = QPointer<QWidget>(activate)] {
            launch(this->activate(button), "Handing a runsheet to its courier");
        });
        buttons << activate;
    }
    if (status == RunsheetStatus::active) {
        buttons << actionButton(u"runsheet-settle"_s, trText(u"تسوية عهدة المندوب"_s, u"Settle Courier Custody"_s),
                                u"account_balance_wallet"_s, AppButtonVariant::secondary,
                                [this] { launch(settle(), "Settling a runsheet"); });
        buttons << reasonButton(u"runsheet-cancel-dispatch"_s,
                                trText(u"إلغاء الإرسال للمندوب"_s, u"Cancel Sending to Courier"_s), u"phone_disabled"_s,
                                RunsheetReason::cancelDispatch);
    }
    if (status == RunsheetStatus::returnsReceiving)
        buttons << reasonButton(u"runsheet-complete-returns"_s,
                                trText(u"إنهاء استلام المرتجعات"_s, u"Finish Returns Receiving"_s),
                                u"assignment_return"_s, RunsheetReason::completeReturns);
    // Reopening is a separate test, not an alternative to the one above, because a runsheet
    // receiving returns may be either finished or reopened.
    if (status == RunsheetStatus::returnsReceiving || status == RunsheetStatus::closed)
        buttons << reasonButton(
            u"runsheet-reopen"_s,
            trText(u"افتح الشيت تاني لمراجعة الحساب"_s, u"Reopen the Runsheet for Account Review"_s), u"restore"_s,
            RunsheetReason::reopenAccounting);
    return Wrap{layoutItems(buttons)}.spacing(AppSpace::s8).build();
}

// Keeps returns_ set exactly while the section's card is in returnsRoom_. A redraw with the same
// status changes nothing, so the section and whatever it holds survive a refresh; it is created on
// entering returnsReceiving and dropped on leaving it.
void RunsheetDetailsScreen::followReturns() {
    const bool receiving = runsheet_->status == RunsheetStatus::returnsReceiving;
    if (receiving && !returns_) {
        returns_ = new ReturnReceivingSection(runsheetId_);
        returnsRoom_->addWidget(withKey(new AppSectionCard(returns_), u"runsheet-returns"_s));
    } else if (!receiving && returns_) {
        // The card is the layout's only item, as nothing else is added to returnsRoom_, so index 0
        // is the right one. It is the card, not returns_, that has to go, since the section sits
        // inside it.
        QWidget* frame = returnsRoom_->itemAt(0)->widget();
        returnsRoom_->removeWidget(frame);
        // Leaving the layout does not hide a widget, and deleteLater() waits for the event loop,
        // so without this the card could linger on screen outside the layout.
        frame->hide();
        frame->deleteLater();
        // Clearing the pointer lets a runsheet that is reopened and later receives returns again
        // get a new section.
        returns_ = nullptr;
    }
}

// Builds every row anew at each redraw, so a pointer to a row's widget must not be kept unguarded.
// An empty runsheet shows one muted line instead, under a title that counts 0.
QWidget* RunsheetDetailsScreen::shipmentsCard() {
    std::vector<LayoutItem> rows;
    if (shipments_->isEmpty())
        rows.push_back(mutedLine(trText(u"مفيش شحنات على الشيت ده"_s, u"No shipments on this runsheet"_s),
                                 u"runsheet-no-shipments"_s));
    // Shipments can be taken off only in the status in which they can be added, before the
    // runsheet is handed to the courier.
    const bool removable = runsheet_->status == RunsheetStatus::created;
    for (const Shipment& shipment : *shipments_) {
        auto* row = withKey(new CardFrame, u"runsheet-shipment-"_s + shipment.id);
        QLabel* tracking = plainLabel(shipment.trackingNumber, u"runsheet-shipment-tracking"_s);
        QFont bold = tracking->font();
        bold.setWeight(QFont::Bold);
        tracking->setFont(bold);
        QLabel* amount = plainLabel(AppCurrency::format(shipment.amountToCollect), u"runsheet-shipment-amount"_s);
        amount->setFont(bold);
        // The flexible column takes the spare width, which pushes the amount, and the remove
        // button if there is one, to the end of the row.
        std::vector<LayoutItem> line{
            Flex{1, Column{tracking,
                           mutedLine(shipment.customerName + u" - "_s + shipment.customerCity + u"\n"_s +
                                         ShipmentStatusLabel::forStatus(shipment.status),
                                     u"runsheet-shipment-detail"_s)}
                        .spacing(AppSpace::s2)},
            amount};
        if (removable) {
            auto* remove =
                withKey(new AppIconButton(AppGlyph::trash, trText(u"حذف من الشيت"_s, u"Remove from Runsheet"_s), {}, 20,
                                          AppPalette::red500),
                        u"runsheet-shipment-remove"_s);
            // Copies the whole shipment: a reload replaces the list in shipments_, and a reference
            // into it would dangle if the press or the dialog came later.
            remove->setOnPressed([this, shipment, button = QPointer<QWidget>(remove)] {
                launch(removeShipment(shipment, button), "Removing a shipment from a runsheet");
            });
            line.push_back(remove);
        }
        Row{std::move(line)}.spacing(AppSpace::s12).padding(AppSpace::s12, AppSpace::s10).attachTo(row);
        rows.push_back(row);
    }
    return detailsSection(
        u"runsheet-shipments"_s,
        trText(u"شحنات الشيت ("_s, u"Runsheet shipments ("_s) + QString::number(shipments_->size()) + u")"_s,
        trText(u"الشحنات اللي على الشيت وحالة كل واحدة"_s, u"The shipments on the runsheet and the status of each"_s),
        Column{std::move(rows)}.spacing(AppSpace::s8).build());
}

// Sends the change at once, with no question first. The lambda may refer to the local id and
// controller because this coroutine stays suspended, with its locals alive, until the change has
// finished.
QCoro::Task<> RunsheetDetailsScreen::activate(QPointer<QWidget> button) {
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    const qint64 id = runsheetId_;
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<ChangeOutcome<>> activating =
        runChange(this, ChangeStep{.busy = button}, [&] { return controller.activateRunsheet(id); });
    co_await std::move(activating);
}

// Asks for confirmation, then sends the removal with the typed text as notes. The parameters are
// taken by value because they must outlive the press that started the coroutine.
QCoro::Task<> RunsheetDetailsScreen::removeShipment(Shipment shipment, QPointer<QWidget> button) {
    const QPointer self(this);
    QCoro::Task<std::optional<QString>> asking = confirmRemoval(this, shipment.trackingNumber);
    const std::optional<QString> reason = co_await std::move(asking);
    // The page can be destroyed while the dialog is open, so self is tested before any member is
    // touched. A missing reason means the user backed out; an empty one goes on and is sent as
    // empty notes.
    if (!self || !reason) co_return;
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    const qint64 id = runsheetId_;
    // The controller takes a list of ids, so the single shipment is sent as a list of one.
    QStringList ids;
    ids << shipment.id;
    const QString notes = *reason;
    ChangeStep step{.busy = button, .success = [] {
                        return trText(u"تم حذف الشحنة من الشيت"_s, u"Shipment removed from the runsheet"_s);
                    }};
    QCoro::Task<ChangeOutcome<>> removing = runChange(this, std::move(step), [&] {
        return controller.removeShipmentsFromRunsheet(id, ids, notes);
    });
    co_await std::move(removing);
}

// Prints from the copies already loaded, without asking for fresh ones.
QCoro::Task<> RunsheetDetailsScreen::print() {
    if (!runsheet_ || !shipments_) co_return;
    std::optional<QString> courierName;
    const AsyncValue<QList<CourierProfileSummary>>& directory = read(courierDirectoryProvider);
    // The courier's name is a matter of what the directory holds at this moment; nothing waits for
    // it to load. If it has no value, or no entry matches the runsheet's courier, the dialog opens
    // without a name.
    if (directory.hasValue())
        for (const CourierProfileSummary& courier : directory.value())
            if (courier.id == runsheet_->courierId) courierName = courier.fullName;
    QCoro::Task<> printing = showRunsheetPrintDialog(this, *runsheet_, *shipments_, courierName);
    co_await std::move(printing);
}

QCoro::Task<> RunsheetDetailsScreen::appendShipments() {
    if (!runsheet_ || !shipments_) co_return;
    // The dialog receives the ids of the shipments already on the runsheet, as a set so that
    // membership is quick to test.
    QSet<QString> ids;
    for (const Shipment& shipment : *shipments_) ids.insert(shipment.id);
    QCoro::Task<> appending = showAppendShipmentsDialog(this, *runsheet_, std::move(ids));
    co_await std::move(appending);
}

QCoro::Task<> RunsheetDetailsScreen::settle() { co_await showRunsheetSettlementDialog(this, runsheetId_); }

// Serves the three buttons that ask for a reason. The dialog gets the reason's kind and an action
// to run with the text, so the choice of controller call stays here.
QCoro::Task<> RunsheetDetailsScreen::askReason(RunsheetReason reason) {
    const qint64 id = runsheetId_;
    // The action reads the controller when it is confirmed, whatever became of the page meanwhile.
    RunsheetReasonAction action = [id, reason](QString text) -> QCoro::Task<ActionOutcome<>> {
        RunsheetController& controller = rootContainer().read(runsheetControllerProvider.notifier());
        // The lambda hands back the controller's task and is not a coroutine itself, so no
        // suspended frame of its own depends on its captures. Cancelling the dispatch leaves the
        // switch and is sent by the last return, which gives every path a task.
        switch (reason) {
        case RunsheetReason::reopenAccounting:
            return controller.reopenRunsheetAccounting(id, std::move(text));
        case RunsheetReason::completeReturns:
            return controller.completeReturnsReceiving(id, std::move(text));
        case RunsheetReason::cancelDispatch:
            break;
        }
        return controller.cancelRunsheetDispatch(id, std::move(text));
    };
    QCoro::Task<bool> asking = showRunsheetReasonDialog(this, reason, std::move(action));
    co_await std::move(asking);
}

}  // namespace tarvo
