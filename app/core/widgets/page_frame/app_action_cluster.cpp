/*
 * Lays out a page's main action, its secondary actions and an overflow button in a wrapping row,
 * and puts further actions in a pop-up menu. Each menu action is a QWidgetAction whose widget, a
 * MenuEntry, paints itself. Releasing the left button over an entry closes the menu and triggers
 * the action, which runs the caller's callback. Entries read theme colours while painting, whereas
 * the menu's frame gets its colours from a style sheet rebuilt before each opening.
 */
#include "core/widgets/page_frame/app_action_cluster.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/layout_builder.h"
#include "framework/view/pop_up_below.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace tarvo {

namespace {

constexpr int entryHeight = 48;
constexpr int entryMinWidth = 180;
constexpr int entryIconSize = 17;
constexpr int overflowGlyphSize = 20;
constexpr int menuRadius = 10;
constexpr int menuBorder = 1;
// From the start edge: the icon, then the label.
constexpr int entryIconStart = AppSpace::s16;
constexpr int entryTextStart = entryIconStart + entryIconSize + AppSpace::s12;

// One painted menu entry: a QMenu cannot colour single entries, and destructive ones are red.
class MenuEntry : public QWidget {
public:
    // The entry keeps a plain pointer to its action; QWidgetAction owns its default widget and
    // deletes it, so the action outlives the entry.
    MenuEntry(const AppMenuAction& action, QWidgetAction* owner)
        : action_(action), owner_(owner) {
        setObjectName(u"app_action_cluster_entry"_s);
        // The label is only painted, so assistive tools would find no text without this name.
        setAccessibleName(action_.shownLabel());
        setFixedHeight(entryHeight);
        setMinimumWidth(entryMinWidth);
        setMouseTracking(true);
    }

    // Red wins for a destructive action; otherwise a scheme whose onSurfaceVariant is 0 falls back
    // to onSurface.
    quint32 iconColour() const {
        const ColorScheme& scheme = themeInForce().scheme;
        return action_.destructive ? AppPalette::red500
                                   : (scheme.onSurfaceVariant ? scheme.onSurfaceVariant : scheme.onSurface);
    }
    quint32 labelColour() const { return action_.destructive ? AppPalette::red500 : themeInForce().scheme.onSurface; }

    // Measured with the same labelFont that paintEvent draws with, so width and text agree. Short
    // labels keep the 180-pixel minimum, and longer ones widen the entry.
    QSize sizeHint() const override {
        const int labelWidth = QFontMetrics(labelFont()).horizontalAdvance(action_.shownLabel());
        return {std::max(entryMinWidth, entryTextStart + labelWidth + AppSpace::s20), entryHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hover tint depends on the pointer at paint time, which is why enterEvent and
        // leaveEvent ask for a repaint.
        if (underMouse())
            painter.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(AppColors::textSubOn(), 0.08)));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Painter coordinates do not mirror with the layout direction, so the start edge is worked
        // out by hand. Right to left, the icon is measured back from the right edge; in an entry
        // 48 high its top is at (48 - 17) / 2 = 15.5.
        const QRectF iconBox(rtl ? width() - entryIconStart - entryIconSize : entryIconStart,
                             (height() - entryIconSize) / 2.0, entryIconSize, entryIconSize);
        if (!action_.icon.isNull()) paintTintedIcon(painter, action_.icon, iconBox, entryIconSize, iconColour());
        // adjusted() adds to the right edge, so its inset is negative. The wide inset lies on the
        // icon's side and swaps with the direction.
        const QRect textBox = rtl ? rect().adjusted(AppSpace::s12, 0, -entryTextStart, 0)
                                  : rect().adjusted(entryTextStart, 0, -AppSpace::s12, 0);
        painter.setFont(labelFont());
        painter.setPen(QColor::fromRgba(labelColour()));
        // A label wider than its box ends in an ellipsis instead of running past it.
        painter.drawText(textBox, int(Qt::AlignLeading | Qt::AlignVCenter),
                         QFontMetrics(labelFont()).elidedText(action_.shownLabel(), Qt::ElideRight, textBox.width()));
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // Only a bound label can change with the language; an entry with fixed text has nothing to
        // refresh.
        if (event->type() != QEvent::LanguageChange || !action_.boundLabel) return;
        setAccessibleName(action_.shownLabel());
        // The action's own text is kept the same as the painted label.
        owner_->setText(action_.shownLabel());
        // The new label may be longer or shorter, so the menu has to ask for sizeHint again.
        updateGeometry();
        update();
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The widget pressed keeps receiving the mouse until release, so the release may lie
        // outside it; sliding off an entry thus cancels the choice.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        // Closing comes before triggering, so the callback starts with the menu already told to
        // close, which matters if it opens a window of its own.
        if (auto* menu = qobject_cast<QMenu*>(parentWidget())) menu->close();
        owner_->trigger();
    }

private:
    QFont labelFont() const { return TarvoFonts::ui({.fontSize = 13, .fontWeight = 600}).toFont(font()); }

    AppMenuAction action_;
    QWidgetAction* owner_;
};

}  // namespace

// Also serves as a marker: the constructor compares the given tooltip with this text and, when
// they match, binds a bilingual one that follows the language.
QString AppActionCluster::defaultMenuTooltip() { return u"المزيد من الإجراءات"_s; }

AppActionCluster::AppActionCluster(QWidget* primary, const QList<QWidget*>& secondary,
                                   const QList<AppMenuAction>& menuActions, const QString& menuTooltip, QWidget* parent)
    : View(parent), primary_(primary), secondary_(secondary), menuActions_(menuActions) {
    setObjectName(u"app_action_cluster"_s);
    // Without menu actions neither the button nor the menu is made, and the row holds just the
    // widgets passed in.
    if (!menuActions_.isEmpty()) {
        overflow_ = new GlyphButton(u"app_action_cluster_overflow"_s, GlyphButton::horizontalDots(), overflowGlyphSize,
                                    this);
        // The default tooltip is the one text of the block's own; a caller's tooltip is shown as given.
        bindToolTip(overflow_, menuTooltip == defaultMenuTooltip()
                                   ? bilingual(defaultMenuTooltip(), u"More actions"_s)
                                   : TextSource([menuTooltip] { return menuTooltip; }));
        // The menu has to exist before a click can reach the handler below, which uses menu_.
        buildMenu();
        connect(overflow_, &QToolButton::clicked, this, [this] {
            popUpBelow(menu_, overflow_);
        });
    }
    collapseWhenEmpty(this, isEmpty());
    // The actions are as many as the page gives, so they are added one by one; they wrap in reading order.
    QLayout* flow = Wrap{}.spacing(AppSpace::s8).attachTo(this);
    // The order of adding is the reading order: primary, secondary, then overflow last. The
    // primary action may be null and then takes no place.
    if (primary_) flow->addWidget(primary_);
    for (QWidget* view : secondary_) flow->addWidget(view);
    if (overflow_) flow->addWidget(overflow_);
}

void AppActionCluster::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(u"app_action_cluster_menu"_s);
    // A rounded border leaves the corners of the square window uncovered; translucency keeps them
    // from showing as filled corners.
    menu_->setAttribute(Qt::WA_TranslucentBackground);
    // The system's frame and shadow would follow the square window, not the rounded border drawn
    // by the style sheet.
    menu_->setWindowFlags(menu_->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The frame takes the colours of the theme in force each time the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &AppActionCluster::styleMenu);
    // Styled now as well, so that a size asked for before the first opening already counts the
    // border and padding.
    styleMenu();
    for (const AppMenuAction& entry : menuActions_) {
        // The separator is added ahead of its own entry, since the menu shows items in the order
        // they are added.
        if (entry.dividerBefore) menu_->addSeparator();
        auto* action = new QWidgetAction(menu_);
        action->setText(entry.shownLabel());
        // Made without a parent because setDefaultWidget hands it to the action, which in turn
        // belongs to the menu.
        action->setDefaultWidget(new MenuEntry(entry, action));
        // The callback is copied into the lambda, so it does not depend on the list entry. Passing
        // this as context ends the connection when the cluster is destroyed.
        connect(action, &QAction::triggered, this, [callback = entry.onSelected] {
            // An action without a callback simply closes the menu; calling an empty std::function
            // would throw.
            if (callback) callback();
        });
        menu_->addAction(action);
    }
}

void AppActionCluster::styleMenu() {
    // Repeated placeholders tie values together: %2 is both the border width and the separator
    // height, %3 colours both, and %5 is the menu's padding and the separator's margin.
    menu_->setStyleSheet(u"QMenu { background: %1; border: %2 solid %3; border-radius: %4; padding: %5 0; }"
                         u" QMenu::separator { height: %2; background: %3; margin: %5 0; }"_s.arg(
                             cssColor(AppSurfaces::elevated()), cssPx(menuBorder), cssColor(AppColors::borderColor()),
                             cssPx(menuRadius), cssPx(AppSpace::s4)));
}

}  // namespace tarvo
