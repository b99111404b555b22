/*
 * Builds the payroll card from one monthly record. setStatement stores the record and the unfolded
 * state, then gives the rebuilt region a closure that calls draw, so the card's look depends on
 * those two stored values alone. draw makes a tappable head and, when unfolded, adds the rows that
 * payrollStatementRows derives from the record, each turned into widgets by statementRow. The row
 * keys tie the two halves together: draw places dividers and gaps by comparing them. Taps go out
 * through the two callbacks with the statement's id; the card does not change its own unfolded
 * state.
 */
#include "features/hr/presentation/screens/admin/payroll_statement_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr quint32 earningsGreen = AppPalette::emerald500;
// Used in two ways: set explicitly on the deduction rows, and as the fallback ink for a negative
// amount that carries no colour of its own.
constexpr quint32 deductionRed = AppPalette::red500;
constexpr quint32 netBlue = AppPalette::blue600;

// Turns one row into a label and amount pair keyed by the row's key, so a key must be unique
// within a statement. The style closures capture copies of the row's values, because they can be
// called again after the row, which lives in draw's temporary list, is gone.
QWidget* statementRow(const PayrollStatementRow& row) {
    const bool bold = row.bold;
    const int size = row.fontSize;
    auto* label = hrText(u"statement-row-"_s + row.key + u"-label"_s, row.label, [bold, size] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = qreal(size), .fontWeight = bold ? 800 : 500};
    }, 2);
    const std::optional<quint32> colour = row.colour;
    const double amount = row.amount;
    auto* value = hrText(u"statement-row-"_s + row.key + u"-amount"_s, signedPayrollAmount(amount), [bold, size, colour, amount] {
        // An explicit colour wins over the sign. A base salary of -50 has no colour and turns red,
        // while a negative net salary stays blue.
        const quint32 ink = colour ? *colour : (amount < 0 ? deductionRed : AppColors::textOn());
        return TarvoFonts::Options{.color = ink, .fontSize = qreal(size), .fontWeight = bold ? 800 : 600};
    });
    value->setHorizontalAlignment(Qt::AlignTrailing);
    return withKey(hrAmountRow(label, value), u"statement-row-"_s + row.key);
}

QWidget* thickDivider() {
    auto* line = new FilledBox([] { return FilledBox::Look{AppColors::borderColor(), 0, 0}; });
    line->setFixedHeight(2);
    return line;
}

}  // namespace

// Builds the rows in display order. Base salary, allowances, both totals and the net are appended
// unconditionally, so the shortest statement has five rows. A record with one absence deduction
// and no other optional amount has six. The totals and the net are taken from the record, not
// added up from the rows above them.
QList<PayrollStatementRow> payrollStatementRows(const MonthlyPayroll& p) {
    QList<PayrollStatementRow> rows{{u"base"_s, trText(u"الراتب الأساسي"_s, u"Base salary"_s), p.baseSalary},
                                    {u"allowances"_s, trText(u"البدلات"_s, u"Allowances"_s), p.allowances}};
    // A zero or negative amount leaves its row out, while the total below still shows whatever the
    // record holds.
    if (p.commission > 0) rows.append({u"commission"_s, trText(u"العمولة"_s, u"Commission"_s), p.commission});
    if (p.overtimePay > 0) rows.append({u"overtime"_s, trText(u"أوفر تايم"_s, u"Overtime"_s), p.overtimePay});
    if (p.bonuses > 0) rows.append({u"bonuses"_s, trText(u"مكافآت"_s, u"Bonuses"_s), p.bonuses});
    rows.append({u"earnings"_s, trText(u"إجمالي الاستحقاقات"_s, u"Total earnings"_s), p.totalEarnings, true, earningsGreen});
    // Takes the amount as a positive number and flips its sign for display: 150 becomes a red row
    // of -150, and 0 adds no row. It appends to rows by reference, so the order of the calls below
    // is the order on the card.
    const auto deduction = [&rows](const QString& key, const QString& label, double amount) {
        if (amount > 0) rows.append({key, label, -amount, false, deductionRed});
    };
    deduction(u"absence"_s, absenceRowLabel(p.daysAbsent), p.absenceDeductions);
    deduction(u"late"_s, lateRowLabel(p.daysLate), p.lateDeductions);
    deduction(u"penalties"_s, trText(u"جزاءات"_s, u"Penalties"_s), p.penalties);
    deduction(u"advance"_s, trText(u"قسط سلفة"_s, u"Advance installment"_s), p.advanceInstallment);
    deduction(u"insurance"_s, trText(u"تأمينات"_s, u"Insurance"_s), p.insurance);
    deduction(u"tax"_s, trText(u"ضرائب"_s, u"Taxes"_s), p.tax);
    // Negated here, since the record holds the total as a positive figure like the single
    // deductions. It bypasses the helper so that the total stays visible at zero.
    rows.append({u"deductions"_s, trText(u"إجمالي الخصومات"_s, u"Total deductions"_s), -p.totalDeductions, true, deductionRed});
    rows.append({u"net"_s, trText(u"صافي المرتب"_s, u"Net salary"_s), p.netSalary, true, netBlue, 18});
    return rows;
}

PayrollStatementCard::PayrollStatementCard(Actions actions, QWidget* parent) : View(parent), actions_(std::move(actions)) {
    content_ = new RebuiltRegion;
    auto* card = withKey(new AppSectionCard(content_), u"statement-card"_s);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    Column{card}.attachTo(this);
}

// Can be called again on the same card with another record. Both members are stored before the
// region is told to draw, because the closure reads them through this instead of carrying copies.
void PayrollStatementCard::setStatement(const MonthlyPayroll& statement, bool expanded) {
    statement_ = statement;
    expanded_ = expanded;
    setObjectName(u"statement-"_s + statement.id);
    content_->setDrawn([this] { return draw(); });
}

// Builds a fresh widget tree on each call from statement_ and expanded_. Money, labels and status
// text are composed here as plain strings, so a change of language or currency shows once the
// region draws again.
QWidget* PayrollStatementCard::draw() const {
    const QString name = statement_.fullName.value_or(hrEmployeeFallbackName());
    auto* title = hrText(u"statement-name"_s, name, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800};
    });
    const QString net = AppCurrencyBuildContext().formatMoney(statement_.netSalary);
    auto* subtitle = hrText(u"statement-net"_s, trText(u"صافي: "_s + net, u"Net: "_s + net), [] {
        return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; });
    auto* chip = withKey(new AppStatusChip(payrollStatusLabel(statement_.status), AppStatusKind::neutral),
                         u"statement-status"_s);
    chip->setColor(payrollStatusColour(statement_.status));
    chip->setDense(true);
    auto* chevron = new TintedIconView(materialIcon(expanded_ ? u"expand_less"_s : u"expand_more"_s,
                                                    [] { return AppColors::textSubOn(); }),
                                       22, [] { return AppColors::textSubOn(); });
    QWidget* head = withKey(Row{Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, chip},
                                Align{Qt::AlignVCenter, chevron}}
                                .spacing(AppSpace::s12)
                                .build(),
                            u"statement-head"_s);
    // The id and the callback are copied into the closure, so a tap does not depend on the card's
    // members at that moment.
    const QString id = statement_.id;
    const auto toggle = actions_.toggle;
    tapToOpen(head, [toggle, id] {
        if (toggle) toggle(id);
    });
    // The head acts as one control, so it is announced by the employee's name.
    head->setAccessibleName(name);
    // Folded, the head alone is the content. Unfolded, the same widget becomes the first item of
    // the column below.
    if (!expanded_) return head;

    std::vector<LayoutItem> items{head, new ThemeDivider};
    for (const PayrollStatementRow& row : payrollStatementRows(statement_)) {
        // The keys decide the separators: a thin line above each total, a thick one above the net,
        // and a small gap after the earnings and the net. Renaming a key in payrollStatementRows
        // would silently drop its separator.
        if (row.key == u"earnings" || row.key == u"deductions") items.emplace_back(new ThemeDivider);
        if (row.key == u"net") items.emplace_back(thickDivider());
        items.emplace_back(statementRow(row));
        if (row.key == u"earnings" || row.key == u"net") items.emplace_back(Space{AppSpace::s4});
    }
    const auto small = [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; };
    items.emplace_back(Row{hrText(u"statement-days"_s, payrollDaysWorkedText(statement_.daysWorked), small),
                           hrText(u"statement-overtime"_s, payrollOvertimeText(statement_.totalOvertimeHours), small),
                           Stretch{}}
                           .spacing(AppSpace::s16));
    // Approval is offered in the draft state only. The button reports the id and changes nothing
    // here; it goes away when setStatement brings a record with another status.
    if (statement_.status == PayrollStatus::draft) {
        auto* approve = withKey(new AppButton(trText(u"اعتماد المرتب"_s, u"Approve Payroll"_s), {}, AppButtonVariant::primary),
                                u"statement-approve"_s);
        approve->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
        approve->setExpand(true);
        const auto onApprove = actions_.approve;
        approve->setOnPressed([onApprove, id] {
            if (onApprove) onApprove(id);
        });
        items.emplace_back(approve);
    }
    return Column{std::move(items)}.spacing(AppSpace::s8).build();
}

}  // namespace tarvo
