#pragma once

#include "framework/view/view.h"

#include <QtCore/QStringList>

namespace tarvo {

// The delivery areas of a company site: a chip per zone name; past 18 names only the first 18 show,
// followed by a chip that shows the rest for as long as the section stays on screen.
class CompanySiteCoverage : public View {
    Q_OBJECT
public:
    static constexpr int collapsedZones = 18;

    explicit CompanySiteCoverage(QStringList zones, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }

private:
    void showChips();

    QStringList zones_;
    QWidget* chips_;
    bool expanded_ = false;
};

}  // namespace tarvo
