/*
 * Shows figures by calling the stored function and building a whole new strip each time, on
 * construction, refresh and language switch alike.
 */
#include "features/finance/presentation/shared/finance_kpi_bar.h"

#include "core/widgets/status/app_kpi_strip.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLayout>

namespace tarvo {

FinanceKpiBar::FinanceKpiBar(Items items, QWidget* parent) : View(parent), items_(std::move(items)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    Column{}.attachTo(this);
    retranslateUi();
}

// The constructor's call finds no strip yet and adds the first one.
void FinanceKpiBar::retranslateUi() {
    auto* next = new AppKpiStrip(items_());
    if (strip_) {
        delete layout()->replaceWidget(strip_, next);  // the old item; the strip goes next
        delete strip_;
    } else {
        layout()->addWidget(next);
    }
    strip_ = next;
}

}  // namespace tarvo
