#pragma once

#include "features/dashboard/presentation/today/decision_cards.h"
#include "framework/view/view.h"

#include <functional>

class QResizeEvent;
class QPaintEvent;

namespace tarvo {

class AppButton;
class ThemedText;

// One decision of the Today home: its icon (and "Urgent" for a critical one), the count, the title, what
// to do and the action button. A tap anywhere, or on the button, opens the item's route; a count with
// a route of its own opens that one. Below 210 pixels it drops the subtitle and stretches the button.
class DecisionCard : public View {
    Q_OBJECT
public:
    DecisionCard(const DecisionCardData& card, bool isEn, std::function<void(const QString& route)> open,
                 QWidget* parent = nullptr);

    static constexpr int compactBelow = 210;
    bool isCompact() const { return compact_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setCompact(bool compact);

    bool critical_;
    bool compact_ = false;
    ThemedText* subtitle_;
    AppButton* action_;
    QWidget* arrow_;
};

// One decision beyond the first four: the count in a pill, the title, the action in blue and a chevron.
QWidget* decisionRow(const DecisionCardData& card, bool isEn, std::function<void(const QString& route)> open);

}  // namespace tarvo
