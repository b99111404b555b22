/*
 * Draws a code snippet in a panel with a language tag, a title and a copy button. Code and title
 * arrive as text sources and are bound to their labels; a copy takes the text from the label, so
 * it matches what is on screen. Pressing the button copies, shows a notice and switches the button
 * to its copied look until a one-shot timer switches it back. The time for that is one value
 * shared by the blocks of the process.
 */
#include "features/developer_portal/presentation/widgets/code_block_view.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/color_space.h"
#include "core/theme/monospaced_style.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/developer_portal_texts.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/docs_clipboard.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Fixed 0xAARRGGBB values that do not consult the theme.
constexpr quint32 panelFill = 0xFF0F172A;
constexpr quint32 panelBorder = 0xFF1E293B;
constexpr quint32 captionColour = 0xFF94A3B8;
constexpr quint32 tagColour = 0xFF06B6D4;
constexpr quint32 codeColour = 0xFFE2E8F0;
constexpr quint32 copiedColour = 0xFF10B981;
constexpr qreal codeSize = 12.5;
constexpr int codeMinimumWidth = 200;

// A function-local static returned by reference, so the getter and the setter below work on the
// same value. A new time applies to later presses; a timer already started keeps its old one.
std::chrono::milliseconds& markTime() {
    static std::chrono::milliseconds time{2000};
    return time;
}

}  // namespace

std::chrono::milliseconds CodeBlockView::copiedMarkTime() { return markTime(); }
void CodeBlockView::setCopiedMarkTime(std::chrono::milliseconds time) { markTime() = time; }

// Wraps a fixed title in a source that returns the same string on each call, so one constructor
// does the building.
CodeBlockView::CodeBlockView(TextSource code, const QString& title, QString language, QWidget* parent)
    : CodeBlockView(std::move(code), TextSource([title] { return title; }), std::move(language), parent) {}

CodeBlockView::CodeBlockView(TextSource code, TextSource title, QString language, QWidget* parent)
    : View(parent), title_(std::move(title)) {
    setObjectName(u"code-block"_s);
    auto* panel = withKey(new FilledBox([] { return FilledBox::Look{panelFill, panelBorder, 10}; }), u"code-block-panel"_s);
    auto* head = withKey(new FilledBox([] { return FilledBox::Look{panelBorder, 0, 9}; }), u"code-block-head"_s);
    auto* tag = withKey(docsTag(u"code-block-language"_s, language.toUpper(), tagColour), u"code-block-language"_s);
    auto* caption = new ThemedText(u"code-block-title"_s, [] {
        TextStyle style;
        style.fontSize = 12;
        style.color = captionColour;
        return style;
    });
    bindText(caption, &ThemedText::setText, title_);
    auto* copy = withKey(new AppButton(QString(), [this] { handleCopy(); }, AppButtonVariant::tertiary), u"code-block-copy"_s);
    copy->setCompact(true);
    // Stored as a plain QWidget, but showCopied() casts it back to AppButton, so nothing else may
    // be put here.
    copy_ = copy;
    Row{tag, Flex{1, caption}, copy}.spacing(AppSpace::s8).padding(AppSpace::s10, AppSpace::s6).attachTo(head);

    code_ = withKey(new QLabel, u"code-block-code"_s);
    // Without this QLabel guesses the format, and a snippet containing tags could be rendered as
    // rich text instead of shown literally.
    code_->setTextFormat(Qt::PlainText);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    code_->setLayoutDirection(Qt::LeftToRight);
    code_->setFont(monospacedStyle(codeSize, codeColour).toFont(code_->font()));
    // Repeats codeColour as #E2E8F0; the two have to be changed together.
    code_->setStyleSheet(u"color: #E2E8F0; background: transparent;"_s);
    code_->setContentsMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14);
    bindText(code_, std::move(code));
    Column{head, sidewaysScroll(code_, codeMinimumWidth)}.attachTo(panel);
    Column{panel}.attachTo(this);
    // Gives the button its first label, as it was created with an empty one, so copy_ must be set
    // before this.
    showCopied(false);
}

QString CodeBlockView::code() const { return code_->text(); }

void CodeBlockView::showCopied(bool copied) {
    copied_ = copied;
    auto* button = static_cast<AppButton*>(copy_);
    bindText(button, [copied] { return copied ? trText(u"تم النسخ"_s, u"Copied"_s) : trText(u"نسخ"_s, u"Copy"_s); });
    button->setProperty("copied", copied);
}

void CodeBlockView::handleCopy() {
    DocsClipboard::copyWithNotice(this, code(), docs_texts::codeCopied(title()));
    showCopied(true);
    // Passing this as context drops the callback if the block is destroyed first. Timers are not
    // restarted: with 2000 ms, presses at 0 and 1500 ms revert at 2000, and the second timer finds
    // copied_ already false at 3500.
    QTimer::singleShot(copiedMarkTime(), this, [this] {
        if (copied_) showCopied(false);
    });
}

}  // namespace tarvo
