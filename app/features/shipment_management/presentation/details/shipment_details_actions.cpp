/*
 * Builds the card of status, money and delivery actions on the shipment details page, and closes a
 * details dialog once its change is saved. For the card, the shipment's status decides which
 * buttons exist and the busy flag decides whether they get an action; a press only calls a
 * function held in ShipmentDetailsActions. submitDetailsDialog() works apart from the card: it
 * runs one send through runChange and acts on the outcome.
 */
#include "features/shipment_management/presentation/details/shipment_details_actions.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_transition_rules.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

ThemedText* actionsCaption(const QString& key, const QString& text) {
    auto* caption = new ThemedText(key, [] { return AppType::caption(); });
    caption->setText(text);
    return caption;
}

}  // namespace

// send is taken by value so that it lives in the coroutine's own frame: the lambda below refers to
// it while the coroutine is suspended, when the caller's function object may be gone.
QCoro::Task<> submitDetailsDialog(QWidget* content, AppButton* save, std::function<QCoro::Task<bool>(QWidget*)> send) {
    // The page reports the change; the dialog only holds its button busy and closes once it is saved.
    const ChangeOutcome<bool> change =
        co_await runChange(content, {.busy = save, .callerShowsFailure = true}, [&] { return send(content); });
    // The order of the two tests matters: value() is read only after the change succeeded. A send
    // that ran without error but answered false leaves the dialog open.
    if (change.succeeded() && change.value()) AppDialog::closeWith(content, true);
}

QWidget* detailsActionsCard(const Shipment& shipment, const ShipmentDetailsActions& actions) {
    std::vector<LayoutItem> targets;
    for (ShipmentStatus target : ShipmentTransitionRules::legalTargets(shipment.status)) {
        std::function<void()> press;
        // The function and the target are copied into the press, because actions is a reference
        // that may be gone by the time of a click. changeStatus has to be set when there are
        // targets: once wrapped in this lambda, an empty one would still count as an action,
        // whereas an empty function given to unlessBusy() stays empty.
        if (!actions.busy) press = [change = actions.changeStatus, target] { change(target); };
        targets.emplace_back(detailsButton(u"actions-to-"_s + shipmentStatusDbValue(target),
                                           ShipmentStatusLabel::forStatus(target), std::move(press),
                                           AppGlyph::refresh, AppButtonVariant::secondary));
    }
    QWidget* targetRow = nullptr;
    // A status without legal targets gets a sentence in place of an empty row; it points to the
    // controls built further down.
    if (targets.empty()) {
        QLabel* none = plainLabel(
            trText(u"مفيش حالة تانية تنفع من الحالة دي. استخدم الأزرار اللي تحت (تسليم المندوب أو المرتجعات أو إعادة فتح الشحنة)."_s,
                   u"No other status is allowed from this one. Use the buttons below (courier delivery, returns or reopen shipment)."_s),
            u"actions-no-targets"_s);
        none->setWordWrap(true);
        targetRow = none;
    } else {
        targetRow = new QWidget;
        Wrap{std::move(targets)}.spacing(AppSpace::s8, AppSpace::s8).attachTo(targetRow);
    }
    // Holding actions by reference is enough here, as this helper is called only while the card is
    // being built; each call returns a function of its own for the button.
    const auto unlessBusy = [&actions](const std::function<void()>& action) { return actions.unlessBusy(action); };
    std::vector<LayoutItem> controls;
    // Offered at every status, so the advanced controls always have at least one button even when
    // there are no targets.
    controls.emplace_back(detailsButton(u"actions-edit-cod"_s,
                                        trText(u"تعديل مبلغ التحصيل (COD)"_s, u"Edit COD Amount"_s),
                                        unlessBusy(actions.editCod), AppGlyph::document, AppButtonVariant::secondary));
    if (shipment.status == ShipmentStatus::outForDelivery || shipment.status == ShipmentStatus::rescheduled)
        controls.emplace_back(detailsButton(
            u"actions-record-delivery"_s,
            trText(u"تسجيل تسليم / مرتجع بتحصيل الشحن"_s, u"Record Delivery / Return with Shipping Fee"_s),
            unlessBusy(actions.recordDelivery), AppGlyph::truck, AppButtonVariant::secondary));
    // The test is on the status alone, so while busy the button stays in place without an action
    // instead of vanishing.
    if (isTerminalShipmentStatus(shipment.status))
        controls.emplace_back(detailsButton(
            u"actions-reopen"_s, trText(u"إعادة فتح الشحنة وإلغاء حسابها"_s, u"Reopen shipment and reverse its money"_s),
            unlessBusy(actions.reopen), AppGlyph::arrowBack, AppButtonVariant::secondary));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    auto* body = new QWidget;
    Column{actionsCaption(u"actions-caption"_s, trText(u"الحالات اللي تنفع بس"_s, u"Only the statuses that are allowed"_s)),
           targetRow, divider,
           actionsCaption(u"actions-advanced-caption"_s,
                          trText(u"الضوابط التشغيلية والمالية المتقدمة"_s, u"Advanced Operational & Financial Controls"_s)),
           Wrap{std::move(controls)}.spacing(AppSpace::s8, AppSpace::s8)}
        .spacing(AppSpace::s10)
        .attachTo(body);
    return detailsSectionCard(u"details-actions"_s, trText(u"الإجراءات المتاحة الآن"_s, u"Available Actions"_s), body);
}

}  // namespace tarvo
