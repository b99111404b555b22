#pragma once

#include "core/widgets/status/app_kpi_item.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class AppKpiStrip;

// A strip of money figures whose labels and values are composed anew in the interface language, so a
// language switch re-labels it.
class FinanceKpiBar : public View {
    Q_OBJECT
public:
    using Items = std::function<QList<AppKpiItem>()>;

    explicit FinanceKpiBar(Items items, QWidget* parent = nullptr);

    AppKpiStrip* strip() const { return strip_; }
    // The figures as shown now.
    QList<AppKpiItem> items() const { return items_(); }
    // Composes the figures again, after what they show has changed.
    void refresh() { retranslateUi(); }

protected:
    void retranslateUi() override;

private:
    Items items_;
    AppKpiStrip* strip_ = nullptr;
};

}  // namespace tarvo
