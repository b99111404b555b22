/*
 * Shows one set of chips in either of two holders and swaps the holder as the bar's width crosses
 * filterBarFromWidth. The chips are created outside and live through each swap: arrange() takes
 * them out of the old holder, deletes it and puts the same buttons in the new one.
 */
#include "features/finance/presentation/shared/finance_chips_bar.h"

#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>

namespace tarvo {

FinanceChipsBar::FinanceChipsBar(QList<AppButton*> chips, QWidget* parent) : QWidget(parent), chips_(std::move(chips)) {
    setObjectName(u"finance_chips_bar"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Column{}.attachTo(this);
    // Starts in the wide form; the first resize event corrects it if the bar turns out narrower.
    arrange(true);
}

void FinanceChipsBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= filterBarFromWidth;
    // Rebuilds just on a crossing: 700 to 650 keeps the holder, 600 to 599 swaps it.
    if (wide != filterBar_) arrange(wide);
}

void FinanceChipsBar::arrange(bool filterBar) {
    filterBar_ = filterBar;
    for (AppButton* chip : chips_) chip->setParent(nullptr);  // the chips outlive their holder
    // Null on the first call, where the delete does nothing.
    delete holder_;
    if (filterBar) {
        QList<QWidget*> filters(chips_.begin(), chips_.end());
        holder_ = new AppFilterBar({.filters = filters});
    } else {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        std::vector<LayoutItem> row;
        for (AppButton* chip : chips_) row.emplace_back(chip);
        // Takes the spare width, so the chips stay together at the start.
        row.emplace_back(Stretch{});
        QWidget* line = Row{std::move(row)}.spacing(AppSpace::s8).padding(0, AppSpace::s4).build();
        scroll->setWidget(line);
        scroll->setFixedHeight(line->sizeHint().height() + AppSpace::s12);
        holder_ = scroll;
    }
    withKey(holder_, filterBar ? u"finance_chips_filter_bar"_s : u"finance_chips_scroll_row"_s);
    layout()->addWidget(holder_);
}

}  // namespace tarvo
