/*
 * Builds one ledger row from values fixed at construction: a tinted circle with an arrow, the type
 * over the date, and the amount over a status chip. The direction flag picks the arrow and,
 * through amountTone(), one colour for circle, arrow and amount. The status picks the chip's words
 * and colour separately, so a rejected incoming movement has a green amount over a red chip.
 */
#include "features/finance/presentation/wallet/transaction_tile.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int directionCircle = 40;
constexpr int directionIconSize = 20;
constexpr double circleTint = 0.1;

// Both languages are carried, so the chip's label can be bound to the pair rather than to one
// chosen text.
struct StatusLook {
    QString ar;
    QString en;
    quint32 tone;
};

StatusLook statusLook(TransactionStatus status) {
    switch (status) {
    case TransactionStatus::pending:
        return {u"مستنية الاعتماد"_s, u"Pending Approval"_s, FinanceTone::amber};
    case TransactionStatus::completed:
        return {u"معتمدة"_s, u"Approved"_s, FinanceTone::green};
    case TransactionStatus::rejected:
        return {u"مرفوضة"_s, u"Rejected"_s, FinanceTone::red};
    case TransactionStatus::cancelled:
        return {u"ملغاة"_s, u"Cancelled"_s, AppPalette::cyan500};
    }
    // Reached only by a value outside the four cases, which then reads as pending.
    return {u"مستنية الاعتماد"_s, u"Pending Approval"_s, FinanceTone::amber};
}

QWidget* directionMark(bool positive) {
    const quint32 tone = TransactionTile::amountTone(positive);
    // A radius of half the fixed 40 pixel side, 20, turns the square box into a circle. Its fill
    // is the arrow's tone at 0.1 opacity, so the arrow stands out on it.
    auto* circle = withKey(new FilledBox([tone] {
                               return FilledBox::Look{.fill = color_space::withOpacity(tone, circleTint),
                                                      .radius = directionCircle / 2.0};
                           }),
                           u"transaction_tile_direction"_s);
    circle->setFixedSize(directionCircle, directionCircle);
    auto* arrow = new TintedIconView(financeToneIcon(positive ? u"arrow_downward"_s : u"arrow_upward"_s, tone),
                                     directionIconSize, [tone] { return tone; });
    Column{Align{Qt::AlignCenter, arrow}}.attachTo(circle);
    return circle;
}

}  // namespace

TransactionTile::TransactionTile(TextSource type, QString date, QString signedAmount, bool positive,
                                 TransactionStatus status, QWidget* parent)
    : View(parent) {
    setObjectName(u"transaction_tile"_s);
    // Maximum keeps the row from growing past its size hint, so spare height in a list goes to the
    // stretch below the rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* typeText = bindText(new ThemedText(u"transaction_tile_type"_s, [] { return AppType::cardTitle(); }),
                              std::move(type));
    auto* dateText = new ThemedText(u"transaction_tile_date"_s, [] { return AppType::secondary(); });
    // Date and amount arrive already formatted and are set once; only the type and the status
    // label are bound to a text source.
    dateText->setText(date);
    const quint32 tone = amountTone(positive);
    // The tone is captured by value because the style function can run again after the constructor
    // has returned.
    auto* amount = new ThemedText(u"transaction_tile_amount"_s,
                                  [tone] { return TarvoFonts::ui({.color = tone, .fontSize = 15, .fontWeight = 700}); });
    amount->setText(signedAmount);
    amount->setHorizontalAlignment(Qt::AlignTrailing);
    const StatusLook look = statusLook(status);
    auto* chip = withKey(new AppStatusChip, u"transaction_tile_status"_s);
    chip->setDense(true);
    chip->setColor(look.tone);
    bindText(chip, &AppStatusChip::setLabel, look.ar, look.en);
    // The middle column has the flex, so it takes the spare width and pushes the amount and chip
    // to the end of the row.
    Row{directionMark(positive), Flex{1, Column{typeText, dateText}.spacing(AppSpace::s2)},
        Column{amount, Align{Qt::AlignTrailing, chip}}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .padding(0, AppSpace::s8)
        .attachTo(this);
}

quint32 TransactionTile::amountTone(bool positive) { return positive ? FinanceTone::green : FinanceTone::red; }

}  // namespace tarvo
