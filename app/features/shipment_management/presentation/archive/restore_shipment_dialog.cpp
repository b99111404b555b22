/*
 * Builds the restore dialog and waits for its answer. The two buttons are the ends of that wait:
 * the confirm button closes the dialog with the note's text, which becomes the coroutine's result,
 * and the cancel button dismisses it without one. Both reach the dialog through the content widget
 * they sit beside.
 */
#include "features/shipment_management/presentation/archive/restore_shipment_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int restoreNoteLines = 3;

}  // namespace

// The shipment is a reference, but it is read only for the title, before the coroutine suspends.
QCoro::Task<std::optional<QString>> askRestoreNote(QWidget* context, const Shipment& shipment) {
    auto* content = new QWidget;
    auto* message =
        bindText(plainLabel(QString(), u"restore-message"_s), u"الشحنة هترجع للشغل العادي، وسبب الحذف هيتشال."_s,
                 u"This shipment will be restored to active operations and removed from the deleted "
                 u"archive."_s);
    message->setWordWrap(true);
    QPlainTextEdit* note = multiLineField(u"restore-note"_s, restoreNoteLines);
    // The text is chosen once, in the language current at opening, and is returned as it stands if
    // the user leaves it unchanged.
    note->setPlainText(trText(u"استرجاع إداري من أرشيف المحذوفات"_s, u"Administrative restore from deleted archive"_s));
    Column{message, labelledField(note, u"ملاحظة الاسترجاع"_s, u"Restore Note"_s)}
        .spacing(AppSpace::s12)
        .attachTo(content);
    auto* cancel = bindText(withKey(new AppButton(
                                        {}, [content] { dismissDialogOf(content); }, AppButtonVariant::tertiary),
                                    u"restore-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // The note is read at the press, not when the button is built, so the user's edits are
    // included. The field lives inside content, so the captured pointers serve as long as the
    // dialog does.
    auto* restore = bindText(withKey(new AppButton(
                                         {}, [content, note] { AppDialog::closeWith(content, trimmedText(note)); },
                                         AppButtonVariant::primary),
                                     u"restore-confirm"_s),
                             u"استرجاع"_s, u"Restore"_s);
    restore->setIcon(glyphIcon(AppGlyph::refresh));
    AppDialogParts parts;
    // The tracking number in the title shows which shipment is about to come back.
    parts.title = trText(u"استرجاع "_s, u"Restore "_s) + shipment.trackingNumber;
    parts.content = content;
    parts.actions = {cancel, restore};
    parts.size = AppDialogSize::sm;
    parts.barrierDismissible = false;
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
