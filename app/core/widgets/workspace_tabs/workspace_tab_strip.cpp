/*
 * Builds a horizontal strip of page chips, with a scrolling row laid over a painted background and
 * a thin divider below. The constructor does all the wiring: each press is passed to the caller's
 * callbacks with the tab's id, and nothing here changes the selection or removes a chip. The
 * lookups find buttons later by the names given to them during construction, so both places must
 * spell the prefixes alike.
 */
#include "core/widgets/workspace_tabs/workspace_tab_strip.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

constexpr int stripHeight = 40;
constexpr int chipMinWidth = 86;
constexpr int chipMaxWidth = 170;
constexpr int chipCloseGlyph = 14;

// The cross is inset by a quarter of the box on every side, so it scales with the glyph: a box 16
// wide gives strokes running from 4 to 12.
GlyphButton::Glyph stripCloseCross() {
    return [](QPainter& p, const QRectF& box, const QColor& colour) {
        p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    };
}

}  // namespace

WorkspaceTabStrip::WorkspaceTabStrip(const QList<WorkspaceStripTab>& tabs, const QString& activeId,
                                     std::function<void(const QString&)> onSelect,
                                     std::function<void(const QString&)> onClose, QWidget* parent)
    : View(parent) {
    setObjectName(u"workspace-tab-strip"_s);
    auto* row = new QWidget;
    auto* chipsLayout = static_cast<QBoxLayout*>(Row{}.spacing(AppSpace::s6).attachTo(row));
    for (const WorkspaceStripTab& tab : tabs) {
        auto* chip = withKey(new AppWorkspaceTabButton(tab.title), u"workspace-tab-"_s + tab.id);
        chip->setSelected(tab.id == activeId);
        chip->setMinimumWidth(chipMinWidth);
        chip->setMaximumWidth(chipMaxWidth);
        // The id and active flag are captured by value because `tab` refers to a list element that
        // the button outlives. Pressing the chip that was active at construction does nothing.
        connect(chip, &QAbstractButton::clicked, this, [onSelect, id = tab.id, active = tab.id == activeId] {
            if (!active && onSelect) onSelect(id);
        });
        auto* close = new GlyphButton(u"workspace-tab-close-"_s + tab.id, stripCloseCross(), chipCloseGlyph);
        bindToolTip(close, u"إغلاق التبويب"_s, u"Close tab"_s);
        connect(close, &QAbstractButton::clicked, this, [onClose, id = tab.id] {
            if (onClose) onClose(id);
        });
        chipsLayout->addWidget(chip);
        chipsLayout->addWidget(close);
        chips_ << chip;
    }
    // The stretch takes the spare width, so a few chips stay packed at the start of the row.
    chipsLayout->addStretch(1);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // The row grows to fill the viewport when the chips fit; otherwise their minimum widths keep
    // it wider and the sideways scroll bar appears.
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setWidget(row);
    auto* divider = new PaintedArea(
        [](QPainter& p, const QRectF& box) { p.fillRect(box, QColor::fromRgba(AppColors::borderColor())); });
    divider->setFixedHeight(1);
    auto* strip = new PaintedArea([](QPainter& p, const QRectF& box) { p.fillRect(box, QColor::fromRgba(AppColors::bg())); });
    strip->setFixedHeight(stripHeight);
    Column{scroller}.padding(QMargins(AppSpace::s8, AppSpace::s4, AppSpace::s8, AppSpace::s4)).attachTo(strip);
    Column{strip, divider}.attachTo(this);
}

// The search goes through nested children, since chips sit inside the scrolled row; an unknown id
// gives null.
AppWorkspaceTabButton* WorkspaceTabStrip::chip(const QString& id) const {
    return findChild<AppWorkspaceTabButton*>(u"workspace-tab-"_s + id);
}

QAbstractButton* WorkspaceTabStrip::closeButton(const QString& id) const {
    return findChild<QAbstractButton*>(u"workspace-tab-close-"_s + id);
}

}  // namespace tarvo
