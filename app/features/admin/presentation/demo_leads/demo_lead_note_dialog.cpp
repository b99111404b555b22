/*
 * Builds the note field, its live counter and the two buttons, then hands them to AppDialog::run
 * and waits for the answer. While the user types, textChanged carries the length from the field to
 * the counter and cuts text that is too long. Save passes the field's text to the dialog as its
 * result, and Cancel dismisses the dialog without one.
 */
#include "features/admin/presentation/demo_leads/demo_lead_note_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QTextCursor>

namespace tarvo {

namespace {

constexpr int noteDialogLines = 4;

QString noteCounterText(int length) { return QString::number(length) + QChar(u'/') + QString::number(demoLeadNoteLimit); }

}  // namespace

QCoro::Task<std::optional<QString>> askDemoLeadNote(QWidget* context) {
    ChunkedTextEdit* field = multiLineField(u"demo-lead-note-field"_s, noteDialogLines);
    field->setPlaceholderText(trText(u"اكتب ملاحظتك هنا…"_s, u"Write internal note here…"_s));
    field->setAccessibleName(trText(u"إضافة ملاحظة داخلية"_s, u"Add Internal Note"_s));
    auto* counter = new ThemedText(u"demo-lead-note-counter"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    counter->setHorizontalAlignment(Qt::AlignTrailing);
    counter->setText(noteCounterText(0));
    // The length counts UTF-16 units, as QString does, so an emoji outside the basic plane counts
    // as two.
    QObject::connect(field, &QPlainTextEdit::textChanged, counter, [field, counter] {
        const QString text = field->toPlainText();
        if (text.size() > demoLeadNoteLimit) {
            // Whatever is typed or pasted past the limit is cut off, as a field with a length limit does.
            QTextCursor cursor(field->document());
            // With 503 characters in the field, the cursor selects from position 500 to the end
            // and removes the last 3.
            cursor.setPosition(demoLeadNoteLimit);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            // The removal changes the document, so textChanged has already run this handler again
            // with 500 characters and set the counter to "500/500". Going on here would write the
            // old, longer length over it.
            return;
        }
        counter->setText(noteCounterText(int(text.size())));
    });
    auto* content = Column{field, counter}.spacing(AppSpace::s4).build();
    auto* cancel = withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary),
                           u"demo-lead-note-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* save = withKey(new AppButton(trText(u"حفظ"_s, u"Save"_s), {}, AppButtonVariant::primary), u"demo-lead-note-save"_s);
    // The text is read at the press, not when the dialog is built. A note of spaces alone is
    // passed on as an empty string, which is still a result, unlike Cancel.
    save->setOnPressed([save, field] { AppDialog::closeWith(save, field->toPlainText().trimmed()); });
    field->setFocus();
    AppDialogParts parts;
    parts.title = trText(u"إضافة ملاحظة داخلية"_s, u"Add Internal Note"_s);
    parts.content = content;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"note_add"_s, [] { return AppPalette::blue600; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
