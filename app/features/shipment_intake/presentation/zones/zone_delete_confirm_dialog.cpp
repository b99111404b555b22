/*
 * Asks for confirmation before a zone is deleted and returns the answer; the deletion itself is
 * left to the caller. The form has two shapes, chosen by the number of linked pricing rules: a
 * plain question, or a warning with a field in which the zone's name must be typed before the
 * delete button is enabled. Both buttons close the surrounding dialog with a bool, which
 * confirmZoneDeletion awaits.
 */
#include "features/shipment_intake/presentation/zones/zone_delete_confirm_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// The two buttons are made here but left out of the form's own column, because confirmZoneDeletion
// hands them to the dialog as its actions.
ZoneDeleteConfirmForm::ZoneDeleteConfirmForm(Zone zone, qint64 linkedRules, QWidget* parent)
    : View(parent),
      cancel_(withKey(new AppButton(
                          QString(), [this] { AppDialog::closeWith(this, false); }, AppButtonVariant::tertiary),
                      u"zone-delete-cancel"_s)),
      delete_(withKey(new AppButton(
                          QString(), [this] { AppDialog::closeWith(this, true); }, AppButtonVariant::danger),
                      u"zone-delete-confirm"_s)) {
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(delete_, u"حذف نهائي"_s, u"Delete Permanently"_s);
    // Without the typed name the delete button stays enabled from the start, and the form ends
    // with this message.
    if (!needsTypedName(linkedRules)) {
        auto* text = bindText(plainLabel(QString(), u"zone-delete-message"_s),
                              u"لن تتأثر أي شحنات أو قواعد تسعير خاصة بهذه المنطقة. هل تريد المتابعة؟"_s,
                              u"No shipments or custom pricing rules reference this region. Proceed with deletion?"_s);
        text->setWordWrap(true);
        Column{text}.attachTo(this);
        return;
    }
    // A negative count means the rules could not be counted, and the warning then says so without
    // a number. With 3 linked rules the text starts with "3 custom merchant pricing rule(s)".
    const QString count = QString::number(linkedRules);
    auto* warning = plainLabel(
        linkedRules < 0 ? trText(u"مقدرناش نعد الأسعار الخاصة على المنطقة دي. لو مسحتها ممكن "
                                 u"تتمسح أسعار خاصة للتجار."_s,
                                 u"Unable to count linked pricing rules. Deleting this region "
                                 u"may permanently remove custom pricing rules."_s)
                        : trText(u"هيتمسح "_s + count + u" سعر خاص للتجار على المنطقة دي، ومش هينفع ترجعهم."_s,
                                 count + u" custom merchant pricing rule(s) linked to this "
                                         u"region will be permanently deleted."_s),
        u"zone-delete-warning"_s);
    warning->setWordWrap(true);
    // %1 appears twice, so the first colour is used for both the text and the border.
    warning->setStyleSheet(u"color: %1; background: %2; border: 1px solid %1; font-weight: 600; padding: %3;"_s.arg(
        cssColor(AppPalette::red500), cssColor(AppPalette::red50), cssPx(AppSpace::s12)));
    typed_ = withKey(new QLineEdit, u"zone-delete-typed-name"_s);
    auto* label = bindLabel(new QLabel, typed_, u"اكتب \""_s + zone.name + u"\" للتأكيد"_s,
                            u"Type \""_s + zone.name + u"\" to confirm"_s);
    // The label contains the zone's name, and plain text shows it literally even if it looks like
    // markup.
    label->setTextFormat(Qt::PlainText);
    // Disabled first, because textChanged fires only once the user edits the field.
    delete_->setEnabled(false);
    // The name is copied into the handler, since the constructor's `zone` is gone by the time
    // anything is typed.
    connect(typed_, &QLineEdit::textChanged, this, [this, linkedRules, name = zone.name](const QString& text) {
        delete_->setEnabled(typedNameMatches(linkedRules, text, name));
    });
    // Focus waits for the next turn of the event loop, as the form is not yet inside a dialog
    // here. With the field as context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, typed_, [field = typed_] { field->setFocus(); });
    Column{warning, label, typed_}.spacing(AppSpace::s12).attachTo(this);
}

QCoro::Task<bool> confirmZoneDeletion(QWidget* context, Zone zone, qint64 linkedRules) {
    auto* form = new ZoneDeleteConfirmForm(zone, linkedRules);
    AppDialogParts parts;
    parts.title = trText(u"حذف منطقة "_s, u"Delete Region — "_s) + zone.name;
    parts.headerIcon = glyphIcon(AppGlyph::trash);
    parts.destructive = true;
    parts.content = form;
    parts.actions = {form->cancelButton(), form->deleteButton()};
    const std::optional<bool> answer = co_await AppDialog::run<bool>(context, std::move(parts));
    // A dialog closed without either button gives no answer, which counts as a refusal.
    co_return answer.value_or(false);
}

}  // namespace tarvo
