#pragma once

#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/app_glyph.h"

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace tarvo {

class AppIconButton;

// The shortest password the account screens accept, counted untrimmed.
constexpr int minimumPasswordLength = 8;

// The fields the account screens share.

// A password-mode, left-to-right field with its key.
QLineEdit* passwordField(const QString& key);
// A left-to-right company-code field whose letters are upper-cased and digits made ASCII as typed.
QLineEdit* companyCodeField(const QString& key, QObject* context);
// Puts the glyph at the field's start, in the theme's secondary text colour.
QLineEdit* withLeadingGlyph(QLineEdit* field, AppGlyph glyph);
// The eye button after a password field: shows or hides what was typed; its tooltip, which also names it,
// says which it will do ("Show password" while hidden, "Hide password" while shown).
AppIconButton* passwordRevealButton(QLineEdit* field, const QString& key);

}  // namespace tarvo
