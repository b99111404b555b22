/*
 * Builds the keyed widgets that the details cards share and swaps blocks in a holder. Each builder
 * derives its children's keys from the key it is given, and detailsErrorPage depends on that: it
 * makes an empty message panel and then finds its parts by those keys to fill them in. Replacing a
 * block goes through retireDetailsBlock, so the old one outlives the event that replaced it.
 */
#include "features/shipment_management/presentation/details/details_blocks.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace tarvo {

QWidget* detailsKeyValue(const QString& key, int width, const QString& label, const QString& value, bool monospace) {
    auto* box = withKey(new QWidget, key);
    auto* caption = new ThemedText(key + u"-label"_s, [] { return AppType::caption(); });
    caption->setText(label);
    QLabel* text = plainLabel(value, key + u"-value"_s);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The width is fixed below, so a long value has to wrap and grow downwards.
    text->setWordWrap(true);
    QFont font = monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : text->font();
    font.setBold(true);
    text->setFont(font);
    box->setFixedWidth(width);
    Column{caption, text}.spacing(AppSpace::s2).attachTo(box);
    return box;
}

QWidget* detailsButton(const QString& key, const QString& label, std::function<void()> action, AppGlyph glyph,
                       AppButtonVariant variant) {
    auto* button = withKey(new AppButton(label, std::move(action), variant), key);
    button->setIcon(glyphIcon(glyph));
    return button;
}

void retireDetailsBlock(QWidget* block) {
    block->hide();
    // Without a parent the block no longer dies with the page; the deferred delete alone ends it.
    block->setParent(nullptr);
    block->deleteLater();
}

void replaceDetailsBlock(QWidget* holder, QWidget* block) {
    QLayout* room = holder->layout();
    // takeAt(0) hands over the first item and moves the others up, until it returns null. The item
    // must be deleted here, and deleting it does not delete its widget, which is retired
    // separately.
    while (QLayoutItem* item = room->takeAt(0)) {
        if (QWidget* old = item->widget()) retireDetailsBlock(old);
        delete item;
    }
    room->addWidget(block);
}

QWidget* detailsSectionCard(const QString& key, const QString& title, QWidget* child) {
    auto* card = withKey(new AppSectionCard(child), key);
    card->setTitle(title);
    return card;
}

QWidget* detailsCollapsibleCard(const QString& key, const QString& title, QWidget* child) {
    // Made without an action because its handler needs showOpen, which itself needs the button.
    auto* toggle = withKey(new AppButton(title, {}, AppButtonVariant::tertiary), key + u"-toggle"_s);
    const auto showOpen = [toggle, child](bool open) {
        child->setVisible(open);
        toggle->setIcon(materialIcon(open ? u"arrow_upward"_s : u"arrow_downward"_s, {}));
    };
    // isHidden() tells whether the child itself was hidden, even when the whole page is not on
    // screen, so each press flips the child's own state.
    toggle->setOnPressed([showOpen, child] { showOpen(child->isHidden()); });
    // Runs before the child joins the layout, so it is already hidden when the card is put
    // together.
    showOpen(false);
    auto* body = new QWidget;
    Column{Align{Qt::AlignLeading, toggle}, child}.spacing(AppSpace::s8).attachTo(body);
    return withKey(new AppSectionCard(body), key);
}

QWidget* detailsMessagePanel(const QString& key, const QString& title, const QString& message,
                             const QString& actionLabel, std::function<void()> action) {
    auto* panel = withKey(new QWidget, key);
    auto* heading = new ThemedText(key + u"-title"_s, [] { return AppType::sectionTitle(); });
    heading->setText(title);
    heading->setHorizontalAlignment(Qt::AlignHCenter);
    QLabel* text = plainLabel(message, key + u"-message"_s);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    auto* button =
        withKey(new AppButton(actionLabel, std::move(action), AppButtonVariant::primary), key + u"-action"_s);
    button->setIcon(glyphIcon(AppGlyph::refresh));
    // The stretches above and below share the spare height and keep the group in the vertical
    // middle.
    Column{Stretch{}, Align{Qt::AlignHCenter, heading}, text, Align{Qt::AlignHCenter, button}, Stretch{}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(panel);
    return panel;
}

AsyncErrorPage detailsErrorPage(std::function<void()> retry) {
    // The texts start empty: title and button are bound to both languages below, and the message
    // arrives with each failure.
    QWidget* panel = detailsMessagePanel(u"details-error"_s, QString(), QString(), QString(), std::move(retry));
    // The name is the key plus the suffix set in detailsMessagePanel, "details-error" + "-title";
    // a suffix changed there must change here too, or findChild returns null.
    bindText(panel->findChild<ThemedText*>(u"details-error-title"_s), &ThemedText::setText, u"الشحنة ماتحملتش"_s,
             u"Shipment did not load"_s);
    bindText(panel->findChild<AppButton*>(u"details-error-action"_s), u"إعادة المحاولة"_s, u"Retry"_s);
    QLabel* message = panel->findChild<QLabel*>(u"details-error-message"_s);
    // The callback keeps a plain pointer to the label, so it may be called only while the panel
    // lives.
    return {panel, [message](const QString& text) { message->setText(text); }};
}

}  // namespace tarvo
