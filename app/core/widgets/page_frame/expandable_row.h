#pragma once

#include "framework/view/view.h"

#include <functional>

class QWidget;

namespace tarvo {

class TintedIconView;

// A row that opens and closes the block under it by a tap on its header (or Return, Enter or Space
// while the header has the focus); closed at first. The expand arrow at the header's end takes the
// colour given, the theme's secondary text colour without one. The header is keyed `key` + "-header".
class ExpandableRow : public View {
    Q_OBJECT
public:
    ExpandableRow(const QString& key, QWidget* header, QWidget* body, std::function<quint32()> arrowColour = {},
                  QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // Told of every open and close the user makes (not of setExpanded), so a list that re-uses its rows
    // can keep which item is open.
    void setOnToggled(std::function<void(bool expanded)> onToggled) { onToggled_ = std::move(onToggled); }

private:
    std::function<quint32()> arrowColour_;
    std::function<void(bool)> onToggled_;
    QWidget* body_;
    TintedIconView* arrow_;
    bool expanded_ = false;
};

}  // namespace tarvo
