/*
 * Runs a bulk courier assignment that may need one retry with a written reason, asks for that
 * reason and reports the result. runGuardedCourierAssignment calls the given assign function, lets
 * mayOverrideBranch decide whether the user may go on, waits for promptForReason and merges the
 * two passes. The passes run one after the other, because the second works on the failures of the
 * first. showGuardedOutcomeSnack stands apart and shows whichever outcome it is handed.
 */
#include "features/branches/presentation/shared/branch_action_dialogs.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/courier_bulk_outcome_texts.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// False while there is no profile value and also when the loaded value is an empty optional, so an
// unknown user is not asked for a reason.
bool mayOverrideBranch(ProviderContainer& container) {
    const AsyncValue<std::optional<UserProfile>>& profile = container.read(userProfileProvider);
    if (!profile.hasValue() || !profile.value()) return false;
    const UserRole role = profile.value()->role;
    return role == UserRole::admin || role == UserRole::operation || role == UserRole::platformOwner;
}

AppButton* reasonDialogButton(const QString& key, const QString& text, AppButtonVariant variant,
                              std::function<void()> press) {
    // The branch dialogs speak Arabic in both languages.
    return bindText(withKey(new AppButton({}, std::move(press), variant), key), text, text);
}

}  // namespace

QCoro::Task<ActionOutcome<CourierBulkOutcome>> runGuardedCourierAssignment(QWidget* context,
                                                                           CourierBulkAssignment assign,
                                                                           QString courierId, QStringList shipmentIds) {
    // The widget can be destroyed while the coroutine is suspended. QPointer then turns null,
    // which the two checks below rely on.
    QPointer screen(context);
    ActionOutcome<CourierBulkOutcome> first = co_await assign(shipmentIds, courierId, std::nullopt);
    // The order matters: value() is read only once the first pass is known to have succeeded, and
    // the role only when a reason is wanted.
    if (!first || !first.value().needsOverrideReason() || !screen || !mayOverrideBranch(rootContainer()))
        co_return first;
    const std::optional<QString> reason = co_await promptForReason(screen);
    if (!reason || !screen) co_return first;
    QStringList failedIds;
    // With A assigned and B and C refused, only B and C are sent again, so A is not assigned
    // twice.
    for (const CourierGuardOutcome& failed : first.value().failed()) failedIds << failed.shipmentId;
    ActionOutcome<CourierBulkOutcome> second = co_await assign(failedIds, courierId, *reason);
    if (!second) co_return second;
    // The refusals of the first pass are left out because those ids were sent again: A comes
    // first, then the second pass's outcomes for B and C.
    CourierBulkOutcome combined{first.value().succeeded()};
    combined.outcomes << second.value().outcomes;
    co_return ActionOutcome<CourierBulkOutcome>::success(std::move(combined));
}

// Both buttons find their dialog through `content`, and the value given to closeWith is what the
// awaited run returns.
QCoro::Task<std::optional<QString>> promptForReason(QWidget* context) {
    auto* content = new QWidget;
    content->setObjectName(u"override-reason-dialog"_s);
    QPlainTextEdit* reason = multiLineField(u"override-reason-field"_s, 2);
    QLabel* hint = plainLabel(u"مثال: تغطية عجز فرع مدينة نصر اليوم"_s, u"override-reason-hint"_s);
    Column{labelledField(reason, u"سبب واضح لتجاوز الفرع"_s, u"سبب واضح لتجاوز الفرع"_s), hint}
        .spacing(AppSpace::s6)
        .attachTo(content);
    AppButton* cancel = reasonDialogButton(u"override-reason-cancel"_s, u"إلغاء"_s, AppButtonVariant::tertiary,
                                           [content] { AppDialog::dismissHolding(content); });
    AppButton* confirm =
        reasonDialogButton(u"override-reason-confirm"_s, u"تأكيد"_s, AppButtonVariant::primary, [content, reason] {
            const QString given = trimmedText(reason);
            // Spaces alone trim to nothing and close without a value, so callers never receive an
            // empty reason.
            if (given.isEmpty()) return AppDialog::dismissHolding(content);
            AppDialog::closeWith(content, given);
        });
    AppDialogParts parts;
    parts.title = u"سبب التجاوز عبر الفروع"_s;
    parts.content = content;
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::edit);
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

void showGuardedOutcomeSnack(QWidget* context, const CourierBulkOutcome& outcome) {
    const QString message = guardedOutcomeMessage(outcome);
    guardedOutcomeFailed(outcome) ? AppSnackbars::error(context, message) : AppSnackbars::success(context, message);
}

}  // namespace tarvo
