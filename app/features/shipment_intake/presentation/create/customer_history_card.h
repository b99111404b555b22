#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class TintedIconView;
class ThemedText;

// What the card reads from a returning-customer look-up reply: the counts as whole numbers (a fraction
// is cut off, a missing or unreadable one is 0) and the name ("" when missing).
struct CustomerHistorySummary {
    QString name;
    qint64 total = 0;
    qint64 delivered = 0;
    qint64 returned = 0;

    // At least two returns, and at least one in three shipments returned. Reckoned in doubles, so no
    // count a reply sends can overflow it.
    bool highReturnRate() const { return returned >= 2 && 3.0 * static_cast<double>(returned) >= static_cast<double>(total); }
};
CustomerHistorySummary customerHistorySummary(const Json& history);

// The card under the create form's phone field when the number belongs to a returning customer: how
// many of their shipments were received and returned, amber with a warning when they return many, and
// "Use these details", which hands the reply to `use`.
class CustomerHistoryCard : public View {
    Q_OBJECT
public:
    explicit CustomerHistoryCard(std::function<void(const Json&)> use, QWidget* parent = nullptr);

    // Shows the reply; nothing hides the card.
    void present(std::optional<Json> history);

protected:
    void retranslateUi() override;

private:
    bool warns() const;

    std::optional<Json> history_;
    TintedIconView* icon_;
    ThemedText* line_;
    ThemedText* warning_;
};

}  // namespace tarvo
