#include "features/shipment_management/presentation/dialogs/create_runsheet_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/shipment_management/presentation/dialogs/courier_action_dialog.h"
#include "framework/state/root_container.h"

#include <QtCore/QPointer>
#include <memory>

namespace tarvo {

namespace {

using RunsheetReport = std::shared_ptr<std::optional<ShipmentChangeReport>>;

// A free coroutine, so that its frame owns what it needs and not the picker's callback.
QCoro::Task<> createPickedRunsheet(RunsheetReport report, QStringList ids, qint64 hubId, double expectedTotal,
                                   QString courierId, QWidget* dialog) {
    QPointer shown(dialog);
    try {
        co_await rootContainer().read(runsheetControllerProvider.notifier()).createRunsheet(courierId, hubId, ids,
                                                                                      expectedTotal);
        *report = ShipmentChangeReport{
            trText(u"تم إنشاء خط السير وتعيين الشحنات"_s, u"Runsheet created and shipments assigned"_s), false};
    } catch (...) {
        *report = ShipmentChangeReport{friendlyErrorMessage(std::current_exception()), true};
    }
    if (shown) AppDialog::closeWith(dialog, true);
}

}  // namespace

std::optional<QString> runsheetSelectionRefusal(const RunsheetSelectionCheck& check) {
    if (!check.problem) return std::nullopt;
    const QString n = QString::number(check.offending);
    switch (*check.problem) {
    case RunsheetSelectionCheck::Problem::empty:
        return trText(u"اختر شحنة واحدة على الأقل"_s, u"Select at least one shipment"_s);
    case RunsheetSelectionCheck::Problem::withoutHub:
        return trText(u"%1 شحنة لسه ما اتستلمتش في فرع. غير حالتها لداخل المخزن الأول، أو استلمها من شاشة المخزن."_s,
                      u"%1 shipments are not received into a branch yet. Mark them In Warehouse first, or receive "
                      u"them from the Warehouse screen."_s)
            .arg(n);
    case RunsheetSelectionCheck::Problem::notReady:
        return trText(u"%1 شحنة مش جاهزة لخط سير جديد (على شيت تاني أو حالتها ماتسمحش). شيلها من الاختيار."_s,
                      u"%1 shipments cannot join a new runsheet (already on one, or their status does not allow "
                      u"it). Unselect them."_s)
            .arg(n);
    case RunsheetSelectionCheck::Problem::severalHubs:
        return trText(u"كل الشحنات لازم تكون من نفس الفرع علشان تعمل شيت"_s,
                      u"All shipments must be from the same branch to make a runsheet"_s);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<ShipmentChangeReport>> showCreateRunsheetDialog(QWidget* context,
                                                                          QList<Shipment> shipments) {
    const RunsheetSelectionCheck check = RunsheetSelectionCheck::of(shipments);
    if (const std::optional<QString> refusal = runsheetSelectionRefusal(check)) {
        AppSnackbars::error(context, *refusal);
        co_return std::nullopt;
    }
    auto report = std::make_shared<std::optional<ShipmentChangeReport>>();
    QStringList ids;
    for (const Shipment& shipment : shipments) ids << shipment.id;
    const QString n = QString::number(shipments.size());
    CourierActionParts parts;
    parts.title = trText(u"إنشاء خط سير للشحنات المختارة"_s, u"Create Runsheet for Selected Shipments"_s);
    parts.confirmLabel = trText(u"إنشاء خط السير"_s, u"Create Runsheet"_s);
    parts.shipments = std::move(shipments);
    parts.confirmationPreview = [n](const QString& name) {
        return trText(u"هيتعمل شيت فيه %1 شحنة للمندوب %2."_s,
                      u"A runsheet with %1 shipments will be created for courier \"%2\"."_s)
            .arg(n, name);
    };
    parts.action = [report, ids, hub = *check.hubId, total = check.expectedTotal](QString courierId, QWidget* dialog) {
        return createPickedRunsheet(report, ids, hub, total, std::move(courierId), dialog);
    };
    co_await showCourierActionDialog(context, std::move(parts));
    co_return *report;
}

}  // namespace tarvo
