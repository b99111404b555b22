/*
 * Puts a label and a money amount on one line, both bound to text sources so that they can be
 * composed again. Styles are given as functions rather than values, which lets colours be read
 * from the theme in force when the text asks for its style.
 */
#include "features/finance/presentation/shared/finance_money_row.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr qreal moneyRowTextSize = 13;
// Line limit handed to the label; the amount is given none.
constexpr int moneyRowLabelLines = 2;
}  // namespace

FinanceMoneyRow::FinanceMoneyRow(TextSource label, double amount, std::optional<quint32> colour, bool emphasised,
                                 QWidget* parent)
    : View(parent), colour_(colour), emphasised_(emphasised) {
    setObjectName(u"finance_money_row"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    label_ = bindText(new ThemedText(
                          u"finance_money_row_label"_s,
                          [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontSize = moneyRowTextSize}); },
                          moneyRowLabelLines),
                      std::move(label));
    // The style function reads colour_ and emphasised_ through this, so both are set in the
    // initialiser list before the text is made.
    amount_ = bindText(new ThemedText(u"finance_money_row_amount"_s,
                                      [this] {
                                          return TarvoFonts::ui({.color = amountColour(),
                                                                 .fontSize = moneyRowTextSize,
                                                                 .fontWeight = emphasised_ ? 700 : 400});
                                      }),
                       [amount] { return financeMoney(amount); });
    // The label flexes and the amount keeps its own width; aligned to the top, the amount stays
    // level with the first line of a label that wraps.
    Row{Flex{1, label_}, Align{Qt::AlignTop, amount_}}.spacing(AppSpace::s12).attachTo(this);
}

// A given colour stays the same in every theme, while the default is looked up at each call.
quint32 FinanceMoneyRow::amountColour() const { return colour_.value_or(AppColors::textOn()); }

QWidget* keyedMoneyRow(const QString& key, const QString& ar, const QString& en, double amount,
                       std::optional<quint32> colour, bool emphasised) {
    return withKey(new FinanceMoneyRow(bilingual(ar, en), amount, colour, emphasised), key);
}

}  // namespace tarvo
