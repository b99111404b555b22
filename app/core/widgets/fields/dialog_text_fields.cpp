/*
 * Builds multi-line dialog inputs of a fixed height, wraps a field with its label, and reads text
 * back trimmed.
 */
#include "core/widgets/fields/dialog_text_fields.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/form_field.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

ChunkedTextEdit* multiLineField(const QString& key, int lines) {
    auto* field = withKey(new ChunkedTextEdit, key);
    // Tab moves on to the next widget instead of typing a tab character, so the keyboard can leave
    // the field.
    field->setTabChangesFocus(true);
    // At a line spacing of 17, three lines take 51 pixels before the margins are added.
    const int lineHeight = QFontMetrics(field->font()).lineSpacing();
    // Room for the lines and the frame's own margins.
    field->setFixedHeight(lineHeight * lines +
                          2 * (AppSpace::s6 + static_cast<int>(field->document()->documentMargin())));
    return field;
}

QWidget* labelledField(QWidget* field, const QString& ar, const QString& en) {
    return FormField{.control = field, .label = bilingual(ar, en)}.layout().build();
}

QString trimmedText(const QPlainTextEdit* field) { return field->toPlainText().trimmed(); }

}  // namespace tarvo
