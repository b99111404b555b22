/*
 * Draws a card in one of two looks: a header row with accent bar and divider above the child, or
 * plain texts inside the content padding. arrange rebuilds the layouts when the child, trailing
 * control, padding or look changes, and branches to arrangePlain once plain_ is set. Both looks
 * share the same two text widgets, which move between the header row and the card's own layout.
 * Replaced children and trailing controls are deleted by the card.
 */
#include "core/widgets/page_frame/app_section_card.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLayout>
#include <vector>

namespace tarvo {

namespace {

constexpr QSize accentBarSize(4, 22);
constexpr qreal accentBarRound = 2;
constexpr int sectionTitleLines = 2;
// A subtitle explains the card, so a narrow window shows it whole rather than cut after two lines.
constexpr int sectionSubtitleLines = 5;

// The rounded bar before a card title, in the card's accent or else the theme's primary colour.
QWidget* accentBar(const std::optional<quint32>* accent) {
    // The lambda keeps a pointer to the card's accentColour_ and reads it at each paint. setAccent
    // thus only stores the colour and asks for a repaint, and the optional has to live as long as
    // the bar paints.
    auto* bar = new PaintedArea(
        [accent](QPainter& painter, const QRectF& box) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(
                accent->has_value() ? **accent : color_space::withOpacity(themeInForce().scheme.primary, 0.85)));
            painter.drawRoundedRect(box, accentBarRound, accentBarRound);
        },
        accentBarSize);
    return withKey(bar, u"app_section_card_accent"_s);
}

}  // namespace

AppSectionCard::AppSectionCard(QWidget* child, QWidget* parent)
    : CardFrame(parent),
      header_(withKey(new QWidget(this), u"app_section_card_header"_s)),
      accent_(accentBar(&accentColour_)),
      titleText_(new ThemedText(u"app_section_card_title"_s, [] { return AppType::cardTitle(); }, sectionTitleLines)),
      subtitleText_(new ThemedText(u"app_section_card_subtitle"_s, [] { return AppType::secondary(); }, sectionSubtitleLines)),
      divider_(withKey(new ThemeDivider(Qt::Horizontal, 0, this), u"app_section_card_divider"_s)) {
    setObjectName(u"app_section_card"_s);
    subtitleText_->setVisible(false);
    child_ = child;
    arrange();
}

void AppSectionCard::setTitle(const QString& title) {
    title_ = title;
    titleText_->setText(title);
    showHeader();
}

void AppSectionCard::setSubtitle(const QString& subtitle) {
    subtitleText_->setText(subtitle);
    subtitleText_->setVisible(!subtitle.isEmpty());
    // The plain layout holds fixed gaps that depend on whether there is a subtitle, so it is built
    // anew.
    if (plain_) arrangePlain();
}

void AppSectionCard::setAccent(std::optional<quint32> colour) {
    accentColour_ = colour;
    accent_->update();
}

void AppSectionCard::setTrailing(QWidget* trailing) {
    delete trailing_;
    trailing_ = trailing;
    arrange();
}

void AppSectionCard::setChild(QWidget* child) {
    delete child_;
    child_ = child;
    arrange();
}

void AppSectionCard::setContentPadding(const QMargins& padding) {
    contentPadding_ = padding;
    arrange();
}

void AppSectionCard::setPlainHeader(PlainHeader header) {
    // The styles and line count are read before header is moved into plain_. Nothing resets plain_
    // afterwards, so the card keeps this look.
    titleText_->setStyle(header.title);
    titleText_->setMaxLines(header.titleLines);
    subtitleText_->setStyle(header.subtitle);
    plain_ = std::move(header);
    arrange();
}

void AppSectionCard::arrange() {
    // Goes first in both looks, since the two texts are about to be placed in another layout.
    delete header_->layout();
    if (plain_) {
        header_->hide();
        divider_->hide();
        if (trailing_) trailing_->hide();
        arrangePlain();
        return;
    }
    Row{Align{Qt::AlignVCenter, accent_}, Flex{1, Column{titleText_, subtitleText_}.spacing(AppSpace::s2)},
        trailing_ ? LayoutItem(Align{Qt::AlignVCenter, trailing_}) : LayoutItem(Space{})}
        .padding(QMargins(defaultPadding, AppSpace::s14, defaultPadding, AppSpace::s14))
        .spacing(AppSpace::s10)
        .attachTo(header_);
    delete layout();
    // Here the content padding surrounds the child alone; in the plain look it encloses the texts
    // too.
    const Column content = Column{child_ ? LayoutItem(child_) : LayoutItem(Space{})}.padding(contentPadding_);
    Column{header_, divider_, Flex{1, content}}.padding(frameInset).attachTo(this);
    showHeader();
}

void AppSectionCard::arrangePlain() {
    // The gaps follow which texts are shown, so a card without a subtitle keeps no room for one.
    const bool titled = !title_.isEmpty();
    // Asks for the text and not for visibility, because isVisible is false for every child of a
    // card that is not on screen.
    const bool subtitled = !subtitleText_->text().isEmpty();
    titleText_->setVisible(titled);
    subtitleText_->setVisible(subtitled);
    // With everything given the order is title, subtitleGap, subtitle, gap, child. A title alone
    // is followed directly by gap and child, and a child alone gets no gap at all.
    std::vector<LayoutItem> items;
    if (titled) items.emplace_back(titleText_);
    if (subtitled) {
        if (titled) items.emplace_back(Space{plain_->subtitleGap});
        items.emplace_back(subtitleText_);
    }
    if (child_) {
        if (titled || subtitled) items.emplace_back(Space{plain_->gap});
        items.emplace_back(Flex{1, child_});
    }
    delete layout();
    Column(std::move(items)).padding(contentPadding_ + frameInset).attachTo(this);
}

void AppSectionCard::showHeader() {
    // setTitle arrives here in either look. The plain one needs a rebuild, as a title that appears
    // or vanishes changes the gaps.
    if (plain_) {
        arrangePlain();
        return;
    }
    // hasHeader looks at the title and the trailing control only, so a subtitle by itself does not
    // bring up the header row.
    header_->setVisible(hasHeader());
    divider_->setVisible(hasHeader());
}

}  // namespace tarvo
