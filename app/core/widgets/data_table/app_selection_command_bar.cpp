/*
 * Lays out a count line and a wrapping group of actions in one box layout, whose direction follows
 * the bar's width. The count is fixed at construction, so a changed selection needs a new bar.
 * Each resize goes through `applyWidth`, which touches the layout only when the width crosses the
 * threshold, while `retranslateUi` writes the texts and `paintEvent` draws the tinted frame behind
 * them.
 */
#include "core/widgets/data_table/app_selection_command_bar.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/theme/app_space.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

namespace tarvo {

namespace {

constexpr int selectionCheckSize = 18;  // the check mark before the count
constexpr qreal selectionBarRadius = 10;

// Read from the theme at each call rather than stored, so the check mark, the count and the frame
// take the colour in force whenever they ask for it.
quint32 primary() { return themeInForce().scheme.primary; }

}  // namespace

QString AppSelectionCommandBar::defaultSelectedLabel() { return u"تم تحديد"_s; }
QString AppSelectionCommandBar::defaultClearLabel() { return u"إلغاء التحديد"_s; }

AppSelectionCommandBar::AppSelectionCommandBar(int selectedCount, const QList<QWidget*>& actions,
                                               std::function<void()> onClear, const QString& selectedLabel,
                                               const QString& clearLabel, QWidget* parent)
    : View(parent), count_(selectedCount), selectedLabel_(selectedLabel), clearLabel_(clearLabel) {
    setObjectName(u"app_selection_command_bar"_s);
    // The maximum height policy keeps a parent layout from stretching the bar taller than its size
    // hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    auto* check =
        withKey(new PaintedArea(
                    [](QPainter& painter, const QRectF& box) {
                        paintTintedIcon(painter, glyphIcon(AppGlyph::checkCircle), box, selectionCheckSize, primary());
                    },
                    QSize(selectionCheckSize, selectionCheckSize)),
                u"app_selection_check"_s);
    countText_ = new ThemedText(
        u"app_selection_count"_s, [] { return AppType::label().withColor(primary()); }, 1);
    countLine_ = Row{check, Flex{1, countText_}}.spacing(AppSpace::s8).build(this);

    clear_ = withKey(new QPushButton, u"app_selection_clear"_s);
    clear_->setProperty("variant", u"text"_s);
    connect(clear_, &QPushButton::clicked, this, [onClear] {
        if (onClear) onClear();
    });
    std::vector<LayoutItem> actionItems = layoutItems(actions);
    // The clear button joins the same wrap as the last item, so it flows onto a new line together
    // with the actions.
    actionItems.emplace_back(clear_);
    actionGroup_ = withKey(Wrap{std::move(actionItems)}.spacing(AppSpace::s8, AppSpace::s4).build(this),
                           u"app_selection_actions"_s);

    // A row when wide, a column when narrow (applyWidth switches it).
    main_ = static_cast<QBoxLayout*>(
        Row{countLine_, actionGroup_}.padding(AppSpace::s14, AppSpace::s8).spacing(AppSpace::s8).attachTo(this));
    collapseWhenEmpty(this, count_ < 1);
    // Run once here so the layout is set up before any resize event arrives.
    applyWidth();
    retranslateUi();
}

// The default label is recognised by its text and becomes "3 selected" in English. Any other label
// is taken as already translated and put before the number, so "Rows" with 3 gives "Rows 3".
QString AppSelectionCommandBar::countText() const {
    if (selectedLabel_ == defaultSelectedLabel() && AppLocaleRegistry::isEn()) return u"%1 selected"_s.arg(count_);
    return selectedLabel_ + u' ' + QString::number(count_);
}

void AppSelectionCommandBar::retranslateUi() {
    countText_->setText(countText());
    clear_->setText(clearLabel_ == defaultClearLabel() ? trText(defaultClearLabel(), u"Clear selection"_s)
                                                       : clearLabel_);
}

void AppSelectionCommandBar::resizeEvent(QResizeEvent* event) {
    applyWidth();
    View::resizeEvent(event);
}

void AppSelectionCommandBar::applyWidth() {
    const bool oneRow = width() >= oneRowFromWidth;
    // `oneRow_` starts false, the same value a narrow bar computes. Without `applied_` the first
    // narrow pass would return here and leave the row direction the layout was built with.
    if (applied_ && oneRow == oneRow_) return;
    applied_ = true;
    oneRow_ = oneRow;
    main_->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // In a row the count line takes the spare width and pushes the actions to the far end; in a
    // column it must not claim spare height.
    main_->setStretchFactor(countLine_, oneRow ? 1 : 0);
    main_->setAlignment(countLine_, oneRow ? Qt::AlignVCenter : Qt::Alignment());
    main_->setAlignment(actionGroup_, (oneRow ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    // Places the children now instead of at the next layout request.
    main_->activate();
}

void AppSelectionCommandBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(primary(), 0.35)), 1));
    painter.setBrush(QColor::fromRgba(color_space::withOpacity(primary(), 0.08)));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the whole outline
    // inside. A bar 100 wide has its path from 0.5 to 99.5 and its stroke from 0 to 100.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), selectionBarRadius, selectionBarRadius);
}

}  // namespace tarvo
