/*
 * Makes the form pieces shared by the administration dialogs and links a dialog's confirm button
 * to its busy flag. The helpers hold no state of their own: the dialog keeps the widgets and
 * passes them back in to read a reason or to show an error.
 */
#include "features/branches/presentation/management/management_dialog_parts.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int reasonLines = 2;
constexpr int choiceLength = 24;

}  // namespace

QPlainTextEdit* managementReasonField(const QString& key, const QString& label) {
    QPlainTextEdit* field = multiLineField(key, reasonLines);
    field->setPlaceholderText(label);
    // The placeholder disappears once text is entered; the accessible name goes on identifying the
    // field.
    field->setAccessibleName(label);
    return field;
}

std::optional<QString> managementReasonOf(const QPlainTextEdit* field) {
    // A reason of spaces alone becomes nullopt, so callers never pass on an empty string.
    const QString reason = trimmedText(field);
    return reason.isEmpty() ? std::nullopt : std::optional<QString>(reason);
}

QComboBox* managementChoices(const QString& key, const QString& label) {
    auto* box = withKey(new QComboBox, key);
    box->setAccessibleName(label);
    box->setPlaceholderText(label);
    // The width then follows the minimum contents length set below and not the longest item, so a
    // long name cannot widen the dialog.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(choiceLength);
    box->view()->setTextElideMode(Qt::ElideRight);
    return box;
}

QWidget* managementLabelled(const QString& label, QWidget* field) {
    return Column{styledText(u"management-dialog-label"_s, label, [] { return AppType::label(); }), field}
        .spacing(AppSpace::s6)
        .build();
}

ThemedText* managementErrorText(const QString& key) {
    ThemedText* text = styledText(key, QString(), [] { return AppType::secondary().withColor(AppPalette::red500); }, 4);
    text->hide();
    return text;
}

void showManagementError(ThemedText* text, const QString& message) {
    // An empty message both clears and hides the line, which is how a dialog removes an old error.
    text->setText(message);
    text->setVisible(!message.isEmpty());
}

// `saving` is captured by reference and must outlive the step, so pass a member of the dialog and
// not a short-lived local.
ChangeStep managementChangeStep(QWidget* confirm, bool& saving, std::function<void()> refreshButtons) {
    return {.busy = confirm,
            .setBusy =
                [&saving, refreshButtons = std::move(refreshButtons)](bool busy) {
                    // Set before the refresh, because the dialog's refreshButtons reads this flag.
                    saving = busy;
                    refreshButtons();
                },
            .callerShowsFailure = true};
}

}  // namespace tarvo
