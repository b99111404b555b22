#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;

// One chip of a money list's filter: its label pair and the value it filters on (none: "All").
struct FinanceChoice {
    QString ar;
    QString en;
    std::optional<QString> value;
};

// The choice chips above a money list, one compact button per choice, the chip of the selected value
// filled. A press reports the chip's value, also for the chip already selected; the screen answers with
// setSelected. Each chip is keyed "<prefix>-<value>", "<prefix>-all" for the chip without one.
class FinanceChoiceChips : public QObject {
    Q_OBJECT
public:
    FinanceChoiceChips(const QString& keyPrefix, QList<FinanceChoice> choices, std::optional<QString> selected,
                       std::function<void(const std::optional<QString>&)> onChosen, QObject* parent = nullptr);

    const QList<AppButton*>& chips() const { return chips_; }
    void setSelected(const std::optional<QString>& value);
    const std::optional<QString>& selected() const { return selected_; }

private:
    QList<FinanceChoice> choices_;
    QList<AppButton*> chips_;
    std::optional<QString> selected_;
};

}  // namespace tarvo
