/*
 * Collects a deletion reason and offers Cancel and Delete for dialogs that derive from it.
 * Pressing Delete launches the subclass's confirm(), which can call checkedReason() to get a
 * usable reason before it sends anything. The subclass also places the reason field and gives
 * Delete its text.
 */
#include "features/shipment_management/presentation/dialogs/soft_delete_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"

#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// The Delete handler keeps `deleting` as a bare pointer, so the text must outlive the dialog, as a
// string literal does.
SoftDeleteDialog::SoftDeleteDialog(const QString& keyPrefix, const char* deleting, QWidget* parent)
    : ConsumerView(parent),
      reason_(multiLineField(keyPrefix + u"-reason"_s, 3)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               keyPrefix + u"-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      delete_(withKey(new AppButton(
                          {}, [this, deleting] { launch(confirm(), deleting); }, AppButtonVariant::danger),
                      keyPrefix + u"-confirm"_s)) {}

QList<QWidget*> SoftDeleteDialog::actions() const { return {cancel_, delete_}; }

QWidget* SoftDeleteDialog::labelledReason() { return labelledField(reason_, u"سبب الحذف"_s, u"Deletion Reason"_s); }

// Length is counted after trimming: "  ab  " counts as 2 and is refused, "torn" is 4 and passes.
std::optional<QString> SoftDeleteDialog::checkedReason() {
    const QString reason = trimmedText(reason_);
    if (reason.size() >= minimumReason) return reason;
    AppSnackbars::error(this, trText(u"اكتب سبب الحذف"_s, u"Enter a clear deletion reason"_s));
    return std::nullopt;
}

}  // namespace tarvo
