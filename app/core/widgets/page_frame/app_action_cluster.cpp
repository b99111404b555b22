#include "core/widgets/page_frame/app_action_cluster.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/flow_layout.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace tarvo {

namespace {

constexpr quint32 destructiveRed = 0xFFEF4444;
constexpr int entryHeight = 48;
constexpr int entryIconSize = 17;

// One painted menu entry: a QMenu cannot colour single entries, and destructive ones are red.
class MenuEntry : public QWidget {
public:
    MenuEntry(const AppMenuAction& action, QWidgetAction* owner)
        : action_(action), owner_(owner) {
        setObjectName(u"app_action_cluster_entry"_s);
        setFixedHeight(entryHeight);
        setMinimumWidth(180);
        setMouseTracking(true);
    }

    quint32 iconColour() const {
        const ColorScheme& scheme = themeInForce().scheme;
        return action_.destructive ? destructiveRed : (scheme.onSurfaceVariant ? scheme.onSurfaceVariant : scheme.onSurface);
    }
    quint32 labelColour() const { return action_.destructive ? destructiveRed : themeInForce().scheme.onSurface; }

    QSize sizeHint() const override {
        return {std::max(180, 16 + entryIconSize + 12 + QFontMetrics(labelFont()).horizontalAdvance(action_.label) + 20),
                entryHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse())
            painter.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(AppColors::textSubOn(), 0.08)));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF iconBox(rtl ? width() - 16 - entryIconSize : 16, (height() - entryIconSize) / 2.0, entryIconSize,
                             entryIconSize);
        if (!action_.icon.isNull()) paintTintedIcon(painter, action_.icon, iconBox, entryIconSize, iconColour());
        const int textStart = 16 + entryIconSize + 12;
        const QRect textBox = rtl ? rect().adjusted(12, 0, -textStart, 0) : rect().adjusted(textStart, 0, -12, 0);
        painter.setFont(labelFont());
        painter.setPen(QColor::fromRgba(labelColour()));
        painter.drawText(textBox, int(Qt::AlignLeading | Qt::AlignVCenter),
                         QFontMetrics(labelFont()).elidedText(action_.label, Qt::ElideRight, textBox.width()));
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        if (auto* menu = qobject_cast<QMenu*>(parentWidget())) menu->close();
        owner_->trigger();
    }

private:
    QFont labelFont() const { return TarvoFonts::ui({.fontSize = 13, .fontWeight = 600}).toFont(font()); }

    AppMenuAction action_;
    QWidgetAction* owner_;
};

}  // namespace

QString AppActionCluster::defaultMenuTooltip() { return u"المزيد من الإجراءات"_s; }

AppActionCluster::AppActionCluster(QWidget* primary, const QList<QWidget*>& secondary,
                                   const QList<AppMenuAction>& menuActions, const QString& menuTooltip, QWidget* parent)
    : View(parent), primary_(primary), secondary_(secondary), menuActions_(menuActions), menuTooltip_(menuTooltip) {
    setObjectName(u"app_action_cluster"_s);
    auto* flow = new FlowLayout(this);
    flow->setContentsMargins({});
    flow->setSpacing(8);
    if (primary_) flow->addWidget(primary_);
    for (QWidget* view : secondary_) flow->addWidget(view);
    if (!menuActions_.isEmpty()) {
        overflow_ = new GlyphButton(u"app_action_cluster_overflow"_s, GlyphButton::horizontalDots(), 20, this);
        buildMenu();
        connect(overflow_, &QToolButton::clicked, this, [this] {
            menu_->popup(overflow_->mapToGlobal(QPoint(0, overflow_->height())));
        });
        flow->addWidget(overflow_);
    }
    collapseWhenEmpty(this, isEmpty());
    retranslateUi();
}

void AppActionCluster::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(u"app_action_cluster_menu"_s);
    menu_->setAttribute(Qt::WA_TranslucentBackground);
    menu_->setWindowFlags(menu_->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (const AppMenuAction& entry : menuActions_) {
        auto* action = new QWidgetAction(menu_);
        action->setText(entry.label);
        action->setDefaultWidget(new MenuEntry(entry, action));
        connect(action, &QAction::triggered, this, [callback = entry.onSelected] {
            if (callback) callback();
        });
        menu_->addAction(action);
    }
}

void AppActionCluster::retranslateUi() {
    if (!overflow_) return;
    overflow_->setToolTip(menuTooltip_ == defaultMenuTooltip() ? trText(defaultMenuTooltip(), u"More actions"_s)
                                                              : menuTooltip_);
    menu_->setStyleSheet(u"QMenu { background: %1; border: 1px solid %2; border-radius: 10px; padding: 4px 0; }"_s
                             .arg(QColor::fromRgba(AppSurfaces::elevated()).name(QColor::HexArgb),
                                  QColor::fromRgba(AppColors::borderColor()).name(QColor::HexArgb)));
}

}  // namespace tarvo
