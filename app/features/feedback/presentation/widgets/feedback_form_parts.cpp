/*
 * Supplies the small building blocks that the feedback forms put together: captions, text blocks,
 * the module drop-down, character counters and file chips. Styles are passed as functions and
 * evaluated when asked for, so they can follow the theme. The counters attach themselves to a
 * field's change signal and keep their label in step from then on, while the drop-down is refilled
 * by calling its function again.
 */
#include "features/feedback/presentation/widgets/feedback_form_parts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

QLabel* counterLabel(const QString& key) {
    auto* label = new QLabel;
    label->setObjectName(key);
    label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QString counterText(qsizetype count, int limit) { return QString::number(count) + u'/' + QString::number(limit); }

}  // namespace

ThemedText* feedbackTextBlock(const QString& key, const QString& value, std::function<TextStyle()> style, int lines) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(value);
    return label;
}

ThemedText* feedbackCaption(const QString& key, const QString& ar, const QString& en) {
    auto* label = new ThemedText(key, [] { return AppType::label(); }, 2);
    bindText(label, &ThemedText::setText, ar, en);
    return label;
}

// The base function is kept and called on each evaluation, so the bold style follows whatever the
// base returns at that moment; only the weight is replaced.
std::function<TextStyle()> boldStyle(std::function<TextStyle()> base) {
    return [base] {
        TextStyle style = base();
        style.fontWeight = 700;
        return style;
    };
}

QList<FeedbackCategory> offeredModules(const std::optional<QList<FeedbackCategory>>& loaded) {
    return loaded && !loaded->isEmpty() ? *loaded : FeedbackCategory::builtIn();
}

void fillModuleBox(QComboBox* box, const QList<FeedbackCategory>& modules, const QString& selectedSlug) {
    // Refilling clears the box and moves its index, which would otherwise look like a choice to
    // whoever listens to its signals. The blocker lasts until the function returns, so it covers
    // the final setCurrentIndex too.
    const QSignalBlocker quiet(box);
    box->clear();
    int shown = 0;
    for (const FeedbackCategory& module : modules) {
        // The count is read before the entry is added, so it equals the index that entry is about
        // to get: with two entries in the box, a matching third module gives 2. An unknown slug
        // leaves 0, the first module.
        if (module.slug == selectedSlug) shown = box->count();
        box->addItem(module.localizedName(AppLocaleRegistry::isEn()), module.slug);
    }
    // An empty list has no index 0 to show, so the selection is cleared with -1.
    box->setCurrentIndex(modules.isEmpty() ? -1 : shown);
}

QLabel* characterCounter(QLineEdit* field, int limit) {
    field->setMaxLength(limit);
    // The counter takes its name from the field's, so the field needs its object name set before
    // this call.
    QLabel* counter = counterLabel(field->objectName() + u"_counter"_s);
    const auto follow = [field, counter, limit] { counter->setText(counterText(field->text().size(), limit)); };
    // The label is the connection's context, so the connection ends when either the field or the
    // label is destroyed and the captured pointers are not used after that.
    QObject::connect(field, &QLineEdit::textChanged, counter, follow);
    follow();
    return counter;
}

// A multi-line field has no maximum length of its own, so the limit is enforced after each change.
// With a limit of 200 and 203 characters, the text from position 200 to the end is removed, and
// the nested change signal then writes 200/200. The cut is made at the end of the whole text,
// wherever the insertion took place.
QLabel* characterCounter(QPlainTextEdit* field, int limit) {
    QLabel* counter = counterLabel(field->objectName() + u"_counter"_s);
    const auto follow = [field, counter, limit] {
        const QString text = field->toPlainText();
        if (text.size() > limit) {
            // A paste past the limit keeps its first part, as a line field does.
            QTextCursor cursor(field->document());
            cursor.setPosition(limit);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            return;  // the removal changes the text again, which sets the counter
        }
        counter->setText(counterText(text.size(), limit));
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, counter, follow);
    // The signal must be connected before this first call. If the field already holds too much
    // text, the call only trims it and leaves the label to the change signal that the trimming
    // sends.
    follow();
    return counter;
}

// The chip does not take itself away: its button only runs onRemove, and the owner of the list has
// to drop the file and the chip. The button's wording includes the chip's text, so that several
// chips can be told apart, and is composed once, in the language in force at creation.
QWidget* removableChip(const QString& key, const QString& icon, const QString& text, std::function<void()> onRemove) {
    auto* box = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppColors::textOn(), 0.05),
                               .border = AppColors::borderColor(),
                               .radius = AppRadius::rLarge};
    });
    box->setObjectName(key);
    auto* label = new ThemedText(key + u"_text"_s, [] { return AppType::secondary(); }, 1);
    label->setText(text);
    auto* remove = new AppIconButton(materialIcon(u"cancel"_s, [] { return AppColors::textSubOn(); }),
                                     trText(u"شيل "_s, u"Remove "_s) + text, std::move(onRemove), 16);
    remove->setObjectName(key + u"_remove"_s);
    Row{new TintedIconView(materialIcon(icon, [] { return AppColors::textSubOn(); }), 16, [] { return AppColors::textSubOn(); }),
        label, remove}
        .spacing(AppSpace::s4)
        .padding(QMargins(AppSpace::s10, 0, AppSpace::s2, 0))
        .attachTo(box);
    return box;
}

}  // namespace tarvo
