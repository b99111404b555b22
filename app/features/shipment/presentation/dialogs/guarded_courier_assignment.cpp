/*
 * Assigns a courier to shipments in at most two passes and words the outcome for the user. The
 * first pass sends every id. When its failures need an override reason and the user's role allows
 * one, a dialog asks for it and the second pass sends only the failed ids along with it. Both
 * passes are merged into one outcome, from which the message, the failure test and the snackbar
 * are derived. The calling widget can be destroyed during any of the waits, so it is checked again
 * after each wait that leads to more work on it.
 */
#include "features/shipment/presentation/dialogs/guarded_courier_assignment.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/dialogs/dialog_fields.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// The branch wording of these texts is Arabic in both languages.
QString fixedArabic(const QString& text) { return text; }

// Without a loaded profile, or with nobody signed in, the answer is no, and the first outcome
// stands without a question. The value is read only after both checks.
bool mayOverrideBranch(ProviderContainer& container) {
    const AsyncValue<std::optional<UserProfile>>& profile = container.read(userProfileProvider);
    if (!profile.hasValue() || !profile.value()) return false;
    const UserRole role = profile.value()->role;
    return role == UserRole::admin || role == UserRole::operation || role == UserRole::platformOwner;
}

// The trimmed reason, nothing when cancelled, dismissed or left blank.
QCoro::Task<std::optional<QString>> promptForOverrideReason(QWidget* context) {
    // Created before the buttons because their callbacks capture it to find the dialog they have
    // to close.
    auto* content = new QWidget;
    content->setObjectName(u"override-reason-dialog"_s);
    QPlainTextEdit* reason = multiLineField(u"override-reason-field"_s, 2);
    QLabel* hint = plainLabel(fixedArabic(u"مثال: تغطية عجز فرع مدينة نصر اليوم"_s), u"override-reason-hint"_s);
    Column{labelledField(reason, u"سبب واضح لتجاوز الفرع"_s, u"سبب واضح لتجاوز الفرع"_s), hint}
        .spacing(AppSpace::s6)
        .attachTo(content);
    auto* cancel = bindText(withKey(new AppButton(
                                        {}, [content] { dismissDialogOf(content); }, AppButtonVariant::tertiary),
                                    u"override-reason-cancel"_s),
                            u"إلغاء"_s, u"إلغاء"_s);
    auto* confirm = bindText(withKey(new AppButton(
                                         {},
                                         [content, reason] {
                                             // A blank reason closes the dialog just as Cancel
                                             // does, so a reason that comes back is never empty.
                                             if (trimmedText(reason).isEmpty()) return dismissDialogOf(content);
                                             AppDialog::closeWith(content, trimmedText(reason));
                                         },
                                         AppButtonVariant::primary),
                                     u"override-reason-confirm"_s),
                             u"تأكيد"_s, u"تأكيد"_s);
    AppDialogParts parts;
    parts.title = fixedArabic(u"سبب التجاوز عبر الفروع"_s);
    parts.content = content;
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::document);
    // The type here has to match what the confirm button passes to closeWith, a QString.
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace

QCoro::Task<ActionOutcome<CourierBulkOutcome>> runGuardedCourierAssignment(QWidget* context, QString courierId,
                                                                           QStringList shipmentIds) {
    // Becomes null when the widget is destroyed, which the raw pointer would not show after a
    // co_await.
    QPointer screen(context);
    ProviderContainer& container = rootContainer();
    ShipmentController& controller = container.read(shipmentControllerProvider.notifier());
    ActionOutcome<CourierBulkOutcome> first = co_await controller.assignCourierBulk(shipmentIds, courierId);
    // The order matters: value() is read only once the call is known to have succeeded. If any
    // test fails, the first outcome is returned as it is and nobody is asked.
    if (!first || !first.value().needsOverrideReason() || !screen || !mayOverrideBranch(container)) co_return first;
    const std::optional<QString> reason = co_await promptForOverrideReason(screen);
    if (!reason || !screen) co_return first;
    QStringList failedIds;
    // Only the failed shipments are sent again; those already assigned are not assigned a second
    // time.
    for (const CourierGuardOutcome& failed : first.value().failed()) failedIds << failed.shipmentId;
    ActionOutcome<CourierBulkOutcome> second = co_await controller.assignCourierBulk(failedIds, courierId, *reason);
    // When the second call itself fails, its error is the result, and the successes of the first
    // pass are not part of it.
    if (!second) co_return second;
    // Starts from the successes alone, because the second pass brings a new entry for the failed
    // ones. With five shipments of which two fail and one of those then succeeds, this holds 3 + 2
    // entries: four assigned, one failed.
    CourierBulkOutcome combined{first.value().succeeded()};
    combined.entries << second.value().entries;
    co_return ActionOutcome<CourierBulkOutcome>::success(std::move(combined));
}

QString guardedOutcomeMessage(const CourierBulkOutcome& outcome) {
    const qsizetype assigned = outcome.succeeded().size();
    const QList<CourierGuardOutcome> failed = outcome.failed();
    const QString firstMessage = failed.isEmpty() ? QString() : failed.first().message;
    // Tested first, so an outcome without a single success never gets the wording with two counts.
    if (assigned == 0) return fixedArabic(u"التعيين متمش: "_s) + firstMessage;
    // With three assigned and two failed, the text names 3 and 2 and ends with the first failure's
    // message. That message is appended after arg(), so a percent sign in it is not taken for a
    // placeholder.
    if (!failed.isEmpty())
        return fixedArabic(u"اتعين %1 شحنة، و%2 متعينوش: "_s).arg(assigned).arg(failed.size()) + firstMessage;
    if (assigned == 1) return fixedArabic(u"تم تعيين المندوب بنجاح"_s);
    return fixedArabic(u"تم تعيين %1 شحنة بنجاح"_s).arg(assigned);
}

// One failure is enough: a partly successful assignment also reads as failed and is shown as an
// error.
bool guardedOutcomeFailed(const CourierBulkOutcome& outcome) { return !outcome.failed().isEmpty(); }

void showGuardedOutcomeSnack(QWidget* context, const CourierBulkOutcome& outcome) {
    const QString message = guardedOutcomeMessage(outcome);
    guardedOutcomeFailed(outcome) ? AppSnackbars::error(context, message) : AppSnackbars::success(context, message);
}

}  // namespace tarvo
