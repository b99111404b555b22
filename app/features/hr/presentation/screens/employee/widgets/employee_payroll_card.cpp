/*
 * Draws one payroll statement as a card that folds and unfolds. A tap on the frame flips the
 * expanded flag through setExpanded, which has the content region call drawCard again; that builds
 * the head and, only when unfolded, the breakdown. The breakdown is a table of rows turned one by
 * one into widgets by payrollRow, with colours chosen by employeePayrollAmountColour. Amounts and
 * totals are shown as the statement holds them; nothing is added up here.
 */
#include "features/hr/presentation/screens/employee/widgets/employee_payroll_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"


namespace tarvo {

namespace {

constexpr int stackedBelow = 280;

struct BreakdownRow {
    // Becomes part of the widget keys, and the value "net" also selects the highlighted row in
    // breakdown, so renaming that one changes the drawing.
    const char* key;
    QString label;
    double amount;
    PayrollRowKind kind;
    // When set, the row is left out unless its amount is above zero; when not set, the row appears
    // even with a zero amount.
    bool onlyWhenPositive;
    bool bold = false;
};

// The row belongs to a local array in breakdown, which is gone by the time the texts may ask for
// their colours again. The lambdas therefore capture copies of bold, kind and net, never the row
// itself.
QWidget* payrollRow(const BreakdownRow& row, bool net) {
    const bool bold = row.bold;
    const auto labelColour = [bold, net] {
        if (net) return themeInForce().scheme.onPrimaryContainer;
        return bold ? AppColors::textOn() : AppColors::textSubOn();
    };
    const QString key = u"payroll-row-"_s + QString::fromLatin1(row.key);
    auto* label = hrText(key + u"-label"_s, row.label, [labelColour, bold] {
        return TarvoFonts::Options{.color = labelColour(), .fontSize = 14, .fontWeight = bold ? 800 : 500};
    }, 2);
    const PayrollRowKind kind = row.kind;
    auto* amount = hrText(key + u"-amount"_s, AppCurrencyBuildContext().formatMoney(row.amount),
                          [kind, labelColour, bold] {
                              // A neutral kind returns the label's colour, so the net amount gets
                              // the same on-container colour as its label and stays readable on
                              // the box.
                              return TarvoFonts::Options{.color = employeePayrollAmountColour(kind, labelColour()),
                                                         .fontSize = 14,
                                                         .fontWeight = bold ? 800 : 600};
                          });
    amount->setHorizontalAlignment(Qt::AlignTrailing);
    QWidget* line = withKey(hrAmountRow(label, amount, stackedBelow), key);
    if (!net) return line;
    auto* box = withKey(new FilledBox([] {
                            return FilledBox::Look{themeInForce().scheme.primaryContainer, 0, AppRadius::rMedium};
                        }),
                        u"payroll-row-net-box"_s);
    Column{line}.padding(AppSpace::s12, AppSpace::s8).attachTo(box);
    return box;
}

// Lists the rows in drawing order: earnings, their total, deductions, their total, net. For
// example, a base of 5000, overtime of 300 and no other earnings draws the base and overtime rows,
// then the total taken from totalEarnings.
QWidget* breakdown(const MonthlyPayroll& p) {
    const BreakdownRow rows[] = {
        {"base", trText(u"الراتب الأساسي"_s, u"Base salary"_s), p.baseSalary, PayrollRowKind::earning, false},
        {"allowances", trText(u"بدلات"_s, u"Allowances"_s), p.allowances, PayrollRowKind::earning, true},
        {"commission", trText(u"عمولات"_s, u"Commissions"_s), p.commission, PayrollRowKind::earning, true},
        {"overtime", trText(u"أوفر تايم"_s, u"Overtime"_s), p.overtimePay, PayrollRowKind::earning, true},
        {"bonuses", trText(u"مكافآت"_s, u"Bonuses"_s), p.bonuses, PayrollRowKind::earning, true},
        {"earnings", trText(u"إجمالي الاستحقاقات"_s, u"Total earnings"_s), p.totalEarnings, PayrollRowKind::neutral,
         false, true},
        {"absence", trText(u"غياب"_s, u"Absence"_s), p.absenceDeductions, PayrollRowKind::deduction, true},
        {"late", trText(u"تأخير"_s, u"Lateness"_s), p.lateDeductions, PayrollRowKind::deduction, true},
        {"penalties", trText(u"جزاءات"_s, u"Penalties"_s), p.penalties, PayrollRowKind::deduction, true},
        {"advance", trText(u"سلفة"_s, u"Advance"_s), p.advanceInstallment, PayrollRowKind::deduction, true},
        {"insurance", trText(u"تأمينات"_s, u"Insurance"_s), p.insurance, PayrollRowKind::deduction, true},
        {"tax", trText(u"ضرائب"_s, u"Taxes"_s), p.tax, PayrollRowKind::deduction, true},
        {"deductions", trText(u"إجمالي الخصومات"_s, u"Total deductions"_s), p.totalDeductions,
         PayrollRowKind::neutral, false, true},
        {"net", trText(u"صافي المرتب"_s, u"Net salary"_s), p.netSalary, PayrollRowKind::neutral, false, true},
    };
    std::vector<LayoutItem> items{new ThemeDivider};
    for (const BreakdownRow& row : rows) {
        // Written as a negated comparison, so a NaN amount is skipped along with zero and negative
        // ones.
        if (row.onlyWhenPositive && !(row.amount > 0)) continue;
        const bool total = row.kind == PayrollRowKind::neutral;
        // The view compares the characters; comparing the two char pointers would only compare
        // addresses.
        const bool net = QLatin1StringView(row.key) == "net";
        // The totals of earnings and deductions get extra space above and a divider below. The net
        // row gets neither, since its box already sets it apart and it closes the list.
        if (total && !net) items.emplace_back(Space{AppSpace::s4});
        items.emplace_back(payrollRow(row, net));
        if (total && !net) items.emplace_back(new ThemeDivider);
    }
    return withKey(Column{std::move(items)}.spacing(AppSpace::s8).build(), u"payroll-breakdown"_s);
}

}  // namespace

// Reads the theme at the time of the call, so callers that want the colour to follow a theme
// change must call it again, as the text lambda in payrollRow does.
quint32 employeePayrollAmountColour(PayrollRowKind kind, quint32 labelColour) {
    const bool dark = themeInForce().isDark();
    switch (kind) {
    case PayrollRowKind::earning:
        return dark ? AppPalette::emerald300 : AppPalette::emerald700;
    case PayrollRowKind::deduction:
        return dark ? AppPalette::red300 : AppPalette::red700;
    case PayrollRowKind::neutral:
        break;
    }
    return labelColour;
}

EmployeePayrollCard::EmployeePayrollCard(MonthlyPayroll payroll, QWidget* parent)
    : View(parent), payroll_(std::move(payroll)) {
    // The name must use the field: the parameter was already moved from in the initializer list,
    // so its id can no longer be relied on.
    setObjectName(u"employee-payroll-card-"_s + payroll_.id);
    frame_ = new CardFrame;
    content_ = new RebuiltRegion;
    Column{content_}.padding(AppSpace::s16).attachTo(frame_);
    Column{frame_}.attachTo(this);
    tapToOpen(frame_, [this] { setExpanded(!expanded_); });
    content_->setDrawn([this] { return drawCard(); });
}

// Redraws even when the value is unchanged, which is harmless as drawCard depends only on the
// fields and the theme and language in force.
void EmployeePayrollCard::setExpanded(bool expanded) {
    expanded_ = expanded;
    content_->setDrawn([this] { return drawCard(); });
}

// Although const, it also renames the frame through its pointer, so the accessible name is renewed
// with each drawing.
QWidget* EmployeePayrollCard::drawCard() const {
    frame_->setAccessibleName(hrMonthYearText(payroll_.payrollMonth.date()));  // in the language drawn
    const PayrollStatus status = payroll_.status;
    auto* month = hrText(u"payroll-card-month"_s, hrMonthYearText(payroll_.payrollMonth.date()), [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 800};
    });
    // Only a draft is amber; every other status, including one added later, comes out green.
    const quint32 statusColour = status == PayrollStatus::draft ? AppPalette::amber500 : AppPalette::emerald500;
    auto* statusText = hrText(u"payroll-card-status"_s, payrollStatusLabel(status), [statusColour] {
        return TarvoFonts::Options{.color = statusColour, .fontSize = 13, .fontWeight = 700};
    });
    auto* net = hrText(u"payroll-card-net"_s, AppCurrencyBuildContext().formatMoney(payroll_.netSalary), [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800};
    });
    auto* chevron = new TintedIconView(materialIcon(expanded_ ? u"expand_less"_s : u"expand_more"_s,
                                                    [] { return AppColors::textSubOn(); }),
                                       22, [] { return AppColors::textSubOn(); });
    QWidget* head = Row{Flex{1, Column{month, Row{statusText, Stretch{}, net}.spacing(AppSpace::s8)}.spacing(AppSpace::s4)},
                        chevron}
                        .spacing(AppSpace::s12)
                        .build();
    // Folded cards stop here, so the breakdown's widgets exist only while a card is unfolded.
    if (!expanded_) return head;
    return Column{head, breakdown(payroll_)}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
