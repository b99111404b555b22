/*
 * Builds one collapsible group of the navigation column: a pressable header over a column of
 * DrawerItems. The constructor creates the parts and settles the first state. From then on a press
 * goes through setExpanded(), which either jumps to the target or runs motion_, and both ways end
 * in showProgress(), the one place that sets the entries' height and has the chevron repainted.
 * The expanded state is also written to a table that outlives the widget, because a rebuilt frame
 * makes new groups that have to find the earlier choice.
 */
#include "shell/frame/drawer_nav_group.h"

#include "core/animations/app_motion.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/text_style.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"
#include "shell/frame/drawer_item.h"
#include "shell/frame/sidebar_routes.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QHash>
#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <cmath>

namespace tarvo {

namespace {

constexpr int groupMarkerSide = 6;
constexpr int groupChevronSide = 16;
constexpr qreal groupHoverRadius = 8;
// The header row sits a little tighter than a spacing step above and below its title.
constexpr int groupHeaderVerticalPadding = 9;
constexpr std::chrono::milliseconds groupMotion{140};

// The user's own expanding or collapsing of a group, kept while the group's identity (its title and
// whether it holds the page on screen) stays the same across rebuilds of the frame.
struct GroupMemory {
    QString identity;
    bool expanded = false;
};

// The table is a function static, so it lives until the program ends, while the groups come and
// go. It is keyed by title alone: two groups with the same title would share one record.
QHash<QString, GroupMemory>& groupMemories() {
    static QHash<QString, GroupMemory> memories;
    return memories;
}

QColor sidebarWhite(qreal opacity) { return QColor::fromRgba(color_space::withOpacity(AppPalette::white, opacity)); }

// The header's press area: a hover tint under the title row laid out inside it.
class DrawerGroupHeader : public QAbstractButton {
public:
    // WA_Hover makes Qt repaint the button when the pointer enters or leaves. paintEvent() depends
    // on that, since it only reads underMouse() and nothing here calls update().
    explicit DrawerGroupHeader(QWidget* parent = nullptr) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!underMouse()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sidebarWhite(0.05));
        painter.drawRoundedRect(QRectF(rect()), groupHoverRadius, groupHoverRadius);
    }
};

// Draws one line of text, elided to the width of the box. The side is worked out from the
// direction passed in, and AlignAbsolute stops Qt from mirroring it a second time in a
// right-to-left layout.
void paintGroupText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                    Qt::LayoutDirection direction) {
    painter.setFont(font);
    painter.setPen(colour);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(box, int(Qt::AlignVCenter | Qt::AlignAbsolute | side) | Qt::TextSingleLine, shown);
}

}  // namespace

DrawerNavGroup::DrawerNavGroup(const QString& title, const QList<DrawerEntry>& entries, const QString& location,
                               std::function<void(const QString&)> onTap, QWidget* parent)
    : QWidget(parent), title_(title), motion_(new QVariantAnimation(this)), header_(new DrawerGroupHeader) {
    setObjectName(u"drawer-group-"_s + title);
    header_->setObjectName(u"drawer-group-header-"_s + title);
    header_->setAccessibleName(title);
    body_ = withKey(new QWidget, u"drawer-group-entries"_s);
    auto* itemsLayout = static_cast<QBoxLayout*>(Column{}.spacing(AppSpace::s2).attachTo(body_));
    // containsActive_ becomes true as soon as one entry matches the location. The loop has to
    // finish before the identity and the first expanded state are derived from it below.
    for (const DrawerEntry& entry : entries) {
        auto* item = new DrawerItem(entry, drawerRouteIsActive(location, entry.route), onTap);
        containsActive_ = containsActive_ || item->isActive();
        itemsLayout->addWidget(item);
        items_ << item;
    }

    const QFont titleFont = TextStyle{.fontSize = 11.5, .fontWeight = 800, .letterSpacing = 0.4}.toFont(font());
    auto* titleText = new PaintedArea([this, titleFont](QPainter& p, const QRectF& box) {
        paintGroupText(p, box, title_, titleFont, sidebarWhite(containsActive_ ? 0.95 : 0.72), layoutDirection());
    });
    titleText->setMinimumHeight(int(QFontMetricsF(titleFont).height()));
    const QFont countFont = TextStyle{.fontSize = 10, .fontWeight = 700}.toFont(font());
    const QString count = QString::number(items_.size());
    // The pill is as wide as the digits plus AppSpace::s6 on either side, so a two-digit count
    // gets a wider pill.
    const int countWidth = int(QFontMetricsF(countFont).horizontalAdvance(count)) + 2 * AppSpace::s6;
    auto* countPill = new PaintedArea(
        [countFont, count](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(sidebarWhite(0.07));
            p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
            p.setFont(countFont);
            p.setPen(sidebarWhite(0.55));
            p.drawText(box, int(Qt::AlignCenter), count);
        },
        QSize(countWidth, int(QFontMetricsF(countFont).height()) + AppSpace::s2));
    marker_ = withKey(new PaintedArea(
                          [](QPainter& p, const QRectF& box) {
                              p.setPen(Qt::NoPen);
                              p.setBrush(QColor::fromRgba(AppPalette::orange500));
                              p.drawEllipse(box);
                          },
                          QSize(groupMarkerSide, groupMarkerSide)),
                      u"drawer-group-active-marker"_s);
    chevron_ = new PaintedArea(
        [this](QPainter& p, const QRectF& box) {
            // Points down while expanded, to the end of the line while collapsed.
            const bool rtl = layoutDirection() == Qt::RightToLeft;
            p.translate(box.center());
            // The path below points down, and a negative angle turns it anticlockwise. At progress
            // 0 in a left-to-right layout the angle is -90 and the tip points right; at 0.5 it is
            // -45, at 1 it is 0. Right-to-left uses the opposite sign and so starts from the left.
            p.rotate((1 - progress_) * (rtl ? 90 : -90));
            const qreal h = box.width() / 4;
            QPainterPath path;
            path.moveTo(-h, -h / 2);
            path.lineTo(0, h / 2);
            path.lineTo(h, -h / 2);
            p.setPen(QPen(sidebarWhite(0.55), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        },
        QSize(groupChevronSide, groupChevronSide));
    // The parts let the mouse through, so hovering and pressing reach the header button beneath
    // them.
    for (QWidget* part : {static_cast<QWidget*>(titleText), static_cast<QWidget*>(countPill), marker_, chevron_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    Row{marker_, Space{AppSpace::s6}, Flex{1, titleText}, countPill, Space{AppSpace::s6}, chevron_}
        .padding(QMargins(AppSpace::s10, groupHeaderVerticalPadding, AppSpace::s10, groupHeaderVerticalPadding))
        .attachTo(header_);

    // The suffix tells whether the group holds the page, not whether it is expanded. When the page
    // moves in or out, the identity changes, the remembered choice no longer matches, and the
    // group falls back to containsActive_.
    const QString identity = title + (containsActive_ ? u"-open"_s : u"-closed"_s);
    const auto remembered = groupMemories().constFind(title);
    const bool keepsChoice = remembered != groupMemories().cend() && remembered->identity == identity;
    connect(motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { showProgress(v.toReal()); });
    setExpanded(keepsChoice ? remembered->expanded : containsActive_, false);
    connect(header_, &QAbstractButton::clicked, this, [this, identity] {
        // The state is flipped first, so that the record stored next holds the new value of
        // expanded_.
        setExpanded(!expanded_, true);
        groupMemories().insert(title_, {identity, expanded_});
    });
    // Recorded even without a press, which overwrites a choice made under the other identity. A
    // group collapsed while it held the page is therefore expanded again when the page leaves, the
    // frame is rebuilt, and the page later returns.
    groupMemories().insert(title_, {identity, expanded_});
    Column{header_, body_}.spacing(AppSpace::s2).attachTo(this);
}

void DrawerNavGroup::setExpanded(bool expanded, bool animated) {
    expanded_ = expanded;
    marker_->setVisible(containsActive_ && !expanded_);
    motion_->stop();
    const qreal target = expanded_ ? 1 : 0;
    const auto duration = animated ? AppMotion::resolve(this, groupMotion) : std::chrono::milliseconds(0);
    // A group that is not on screen, or a resolved duration of zero, skips the animation and takes
    // its final state in this call.
    if (duration.count() <= 0 || !isVisible()) return showProgress(target);
    // Starts from the current progress rather than from 0 or 1, so a press during the motion turns
    // it round from there. The full duration applies whatever distance is left.
    motion_->setStartValue(progress_);
    motion_->setEndValue(target);
    motion_->setDuration(int(duration.count()));
    motion_->start();
}

void DrawerNavGroup::showProgress(qreal progress) {
    progress_ = progress;
    // Hidden outright at 0, so that the layout drops the spacing above the body and keyboard focus
    // cannot land on a collapsed entry.
    body_->setVisible(progress_ > 0);
    // Ease out in both directions: quick at first, settling at the end.
    const QEasingCurve easeOut(QEasingCurve::OutCubic);
    // The curve is mirrored for collapsing. Halfway through, OutCubic gives 0.875: an expanding
    // body of 200 pixels already shows 175, a collapsing one is down to 25.
    const qreal shown = expanded_ ? easeOut.valueForProgress(progress_) : 1 - easeOut.valueForProgress(1 - progress_);
    // The limit is lifted entirely at 1, so that an expanded body can follow its contents. Before
    // that, rounding up keeps a small remainder from being cut to zero.
    body_->setMaximumHeight(progress_ >= 1 ? QWIDGETSIZE_MAX : int(std::ceil(body_->sizeHint().height() * shown)));
    chevron_->update();
}

}  // namespace tarvo
