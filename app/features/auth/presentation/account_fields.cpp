/*
 * Creates the line edits of account forms and fits them with a leading icon or a button that shows
 * and hides the password.
 */
#include "features/auth/presentation/account_fields.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/utils/localized_digits.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

QLineEdit* passwordField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setEchoMode(QLineEdit::Password);
    // Set explicitly so that the field does not take over a right-to-left direction from its
    // parent.
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

QLineEdit* companyCodeField(const QString& key, QObject* context) {
    auto* field = withKey(new QLineEdit, key);
    field->setLayoutDirection(Qt::LeftToRight);
    // textEdited fires for the user's edits but not for setText, so the correction below does not
    // call this handler again.
    QObject::connect(field, &QLineEdit::textEdited, context, [field](const QString& text) {
        const QString normalized = normalizeLocalizedDigits(text).toUpper();
        if (normalized == text) return;
        // setText moves the cursor to the end, so its place is restored: typing "b" between "A"
        // and "C" gives "ABC" with the cursor still at 2.
        const int cursor = field->cursorPosition();
        field->setText(normalized);
        field->setCursorPosition(cursor);
    });
    return field;
}

QLineEdit* withLeadingGlyph(QLineEdit* field, AppGlyph glyph) {
    field->addAction(themedGlyphIcon(glyph, [] { return themeInForce().scheme.onSurfaceVariant; }),
                     QLineEdit::LeadingPosition);
    return field;
}

AppIconButton* passwordRevealButton(QLineEdit* field, const QString& key) {
    auto* button = withKey(new AppIconButton(AppGlyph::preview, QString(), {}), key);
    // The field's echo mode is the only state, read anew for each tooltip text. The closures hold
    // a plain pointer, so the field must outlive the button's use.
    const auto describe = [button, field] {
        bindToolTip(button, [field] {
            return field->echoMode() == QLineEdit::Password ? trText(u"إظهار كلمة المرور"_s, u"Show password"_s)
                                                            : trText(u"إخفاء كلمة المرور"_s, u"Hide password"_s);
        });
    };
    button->setOnPressed([field, describe] {
        field->setEchoMode(field->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
        describe();
    });
    describe();
    return button;
}

}  // namespace tarvo
