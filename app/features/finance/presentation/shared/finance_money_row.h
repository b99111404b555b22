#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <optional>

namespace tarvo {

class ThemedText;

// One labelled amount on a line: the label fills the start side, the amount (financeMoney, with its
// sign) stands at the end in the given colour or the default text colour, bold when emphasised. Both
// follow the language.
class FinanceMoneyRow : public View {
    Q_OBJECT
public:
    FinanceMoneyRow(TextSource label, double amount, std::optional<quint32> colour = std::nullopt,
                    bool emphasised = false, QWidget* parent = nullptr);

    ThemedText* labelText() const { return label_; }
    ThemedText* amountText() const { return amount_; }
    // What the amount is painted in on the theme in force.
    quint32 amountColour() const;
    bool isEmphasised() const { return emphasised_; }

private:
    std::optional<quint32> colour_;
    bool emphasised_;
    ThemedText* label_;
    ThemedText* amount_;
};

// A row with a fixed Arabic and English label, found by key.
QWidget* keyedMoneyRow(const QString& key, const QString& ar, const QString& en, double amount,
                       std::optional<quint32> colour = std::nullopt, bool emphasised = false);

}  // namespace tarvo
