/*
 * Arranges a page's heading texts, chips and actions in a band and paints the band's background
 * and bottom line. The setters fill long-lived child widgets and hide those left empty, so most
 * content changes need no new outer layout. Width, text scale and the leading widget do affect it
 * and go through applyMode, which picks the stacked or side-by-side form. The header deletes the
 * leading widget, actions and chips it held when a setter replaces them.
 */
#include "core/widgets/page_frame/app_page_header.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/page_frame/page_way_back.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/hint_at_own_width.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

// The band's top padding, off the spacing scale as the band is drawn: more room above the title while
// the actions share its line.
constexpr int wideTopPadding = 22;
constexpr int stackedTopPadding = 18;
// The eyebrow pill hugs its one line.
constexpr int pillVerticalPadding = 3;
constexpr qreal pillMaxRound = 14;
constexpr qreal bottomBorder = 1.2;
// Type enlarged by more than a fifth stacks the band at any width.
constexpr qreal stackingTextScale = 1.2;

// The lines a text may take while the actions share its line, and while they stand below.
struct LineLimits {
    int beside;
    int stacked;
};
constexpr LineLimits eyebrowLines{2, 4};
constexpr LineLimits headerTitleLines{4, 6};
constexpr LineLimits subtitleLines{6, 8};

// The orange pill behind the eyebrow text.
void paintEyebrowPill(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(AppPalette::orange500, 0.30)), 1));
    painter.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::orange500, 0.12)));
    // Half a pixel inwards on each side, so the 1-pixel outline centred on this box stays inside
    // the area.
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height gives round ends: a box 20 high gets 10. A box 40 high, holding a wrapped
    // eyebrow, stops at 14 instead of 20.
    const qreal round = std::min(box.height() / 2, pillMaxRound);
    painter.drawRoundedRect(box, round, round);
}

}  // namespace

AppPageHeader::AppPageHeader(QWidget* parent) : View(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    eyebrowPill_ = withKey(new PaintedArea(paintEyebrowPill, {}, this), u"app_page_header_eyebrow_pill"_s);
    eyebrow_ = new ThemedText(
        u"app_page_header_eyebrow"_s,
        [] { return TarvoFonts::ui({.color = AppPalette::orange500, .fontSize = 11.5, .fontWeight = 800}); },
        eyebrowLines.beside);
    Row{eyebrow_}.padding(AppSpace::s10, pillVerticalPadding).attachTo(eyebrowPill_);
    eyebrowPill_->hide();

    title_ =
        new ThemedText(u"app_page_header_title"_s, [] { return AppType::pageTitle(); }, headerTitleLines.beside, this);
    subtitle_ = new ThemedText(
        u"app_page_header_subtitle"_s,
        [] {
            TextStyle s = AppType::secondary();
            s.fontSize = 13.5;
            s.height = 1.5;
            return s;
        },
        subtitleLines.beside, this);
    subtitle_->hide();

    // The actions and the chips sit in areas with layouts of their own. Replacing the header's
    // outer layout therefore leaves actionFlow_ and chipFlow_ valid.
    actionArea_ = withKey(new QWidget(this), u"app_page_header_actions"_s);
    // The actions are as many as the page gives.
    actionFlow_ = Wrap{}.spacing(AppSpace::s8, AppSpace::s6).attachTo(actionArea_);
    actionArea_->hide();
    chipArea_ = withKey(new QWidget(this), u"app_page_header_chips"_s);
    chipFlow_ = Wrap{}.spacing(AppSpace::s6, AppSpace::s6).attachTo(chipArea_);
    chipArea_->hide();
    // Gives the header a layout from the start; later resizes correct the form if the width calls
    // for it.
    applyMode();
}

void AppPageHeader::setTitle(const QString& title) { title_->setText(title); }

void AppPageHeader::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void AppPageHeader::setEyebrow(const QString& eyebrow) {
    eyebrow_->setText(eyebrow);
    eyebrowPill_->setVisible(!eyebrow.isEmpty());
}

void AppPageHeader::setLeading(QWidget* leading) {
    if (leading_) delete leading_;
    leading_ = leading;
    // The new widget is not in the current layout, and applyMode would return early as long as the
    // stacking stays the same.
    modeApplied_ = false;
    applyMode();
}

AppBackButton* AppPageHeader::setBack(std::function<void()> onBack, const QString& key, TextSource name) {
    // The callback is needed twice, so it is passed on unmoved here and moved only in the last use
    // below.
    auto* back = withKey(new AppBackButton(onBack, std::move(name)), key);
    setLeading(back);
    offerWayBack(this, std::move(onBack));
    return back;
}

void AppPageHeader::setPrimaryAction(QWidget* primary) {
    if (primary_) delete primary_;
    primary_ = primary;
    refillActions();
}

void AppPageHeader::setActions(const QList<QWidget*>& actions) {
    qDeleteAll(actions_);
    actions_ = actions;
    refillActions();
}

void AppPageHeader::setChips(const QList<QWidget*>& chips) {
    while (QLayoutItem* item = chipFlow_->takeAt(0)) delete item;
    // Taking the items out of the flow freed only the layout items; the chip widgets have to be
    // deleted on their own.
    qDeleteAll(chips_);
    chips_ = chips;
    for (QWidget* chip : chips_) chipFlow_->addWidget(chip);
    chipArea_->setVisible(!chips_.isEmpty());
}

void AppPageHeader::setTextScale(qreal scaleOfOne) {
    textScale_ = scaleOfOne;
    // A scale of exactly 1.2 does not stack a wide band, while 1.25 does.
    applyMode();
}

bool AppPageHeader::hasActionArea() const { return primary_ || !actions_.isEmpty(); }

// Rebuilds the flow from the stored pointers, primary action first and the others in the order
// given. Deleting a taken item does not delete its widget, so the primary action survives a change
// of the others and the other way round.
void AppPageHeader::refillActions() {
    while (QLayoutItem* item = actionFlow_->takeAt(0)) delete item;
    if (primary_) actionFlow_->addWidget(primary_);
    for (QWidget* action : actions_) actionFlow_->addWidget(action);
    actionArea_->setVisible(hasActionArea());
}

QSize AppPageHeader::sizeHint() const { return hintAtOwnWidth(this, View::sizeHint()); }

void AppPageHeader::resizeEvent(QResizeEvent* event) {
    // Comes first so that a size hint asked for afterwards describes the form that fits the new
    // width.
    applyMode();
    askAgainOnWidthChange(this, event);
    View::resizeEvent(event);
}

void AppPageHeader::applyMode() {
    // A width of 899 stacks and 900 does not, unless the text scale alone calls for it.
    const bool stacked = width() < stackedBelowWidth || textScale_ > stackingTextScale;
    if (modeApplied_ && stacked == stacked_) return;
    modeApplied_ = true;
    stacked_ = stacked;
    // Each text gets more lines when stacked: the title goes from 4 to 6, the subtitle from 6 to
    // 8, the eyebrow from 2 to 4.
    const auto linesOf = [stacked](LineLimits limits) { return stacked ? limits.stacked : limits.beside; };
    title_->setMaxLines(linesOf(headerTitleLines));
    subtitle_->setMaxLines(linesOf(subtitleLines));
    eyebrow_->setMaxLines(linesOf(eyebrowLines));

    // The old layout must be gone before attachTo sets another one on this widget. The child
    // widgets stay and are placed again below.
    delete layout();
    const LayoutItem leading = leading_ ? LayoutItem(Align{Qt::AlignTop, leading_}) : LayoutItem(Space{});
    const Row titleRow =
        Row{leading, Flex{1, Column{Align{Qt::AlignLeading, eyebrowPill_}, title_, subtitle_, chipArea_}.spacing(AppSpace::s6)}}
            .spacing(AppSpace::s12);
    const QMargins padding(AppSpace::s24, stacked ? stackedTopPadding : wideTopPadding, AppSpace::s24, AppSpace::s16);
    if (stacked) {
        Column{Flex{1, titleRow}, Align{Qt::AlignTrailing, actionArea_}}
            .spacing(AppSpace::s16)
            .padding(padding)
            .attachTo(this);
    } else {
        Row{Flex{1, titleRow}, Align{Qt::AlignVCenter, actionArea_}}
            .spacing(AppSpace::s16)
            .padding(padding)
            .attachTo(this);
    }
    layout()->activate();
}

void AppPageHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(themeInForce().scheme.surface));
    // Drawn after the surface fill, which would otherwise cover it. In a band 100 high it runs
    // from 98.8 to 100.
    painter.fillRect(QRectF(0, height() - bottomBorder, width(), bottomBorder),
                     QColor::fromRgba(AppColors::borderColor()));
}

}  // namespace tarvo
