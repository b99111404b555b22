/*
 * Presents a statement result in two cards: a preview of what applying the sheet would do, and the
 * outcome once it is applied. In both, showResult keeps the result, puts a limited number of lines
 * into shown_ and ends in retranslateUi, which writes the texts from the stored values. The lists
 * draw from shown_ through lineList, so replacing its items is what changes the rows. problemLines
 * is the common filter behind the preview's check box, its problem chip and the applied card's
 * list.
 */
#include "features/seller/presentation/widgets/statement_result_cards.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/statement_line_tile.h"
#include "features/seller/presentation/widgets/statement_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr int statementMoneyWeight = 600;

// The list keeps working on the caller's lines: they serve as its model and the row callback holds
// a reference to them. They must therefore outlive the list, and new content goes in through the
// same object.
LazyList* lineList(const QString& key, LazyListItems<SellerStatementLine>& lines) {
    auto* list = withKey(new LazyList, key);
    list->setSpacing(AppSpace::s2);
    list->setModel(&lines);
    // The first function makes a tile and the second fills it for a row number, so a tile has no
    // fixed line of its own.
    list->setRows<StatementLineTile>([] { return new StatementLineTile; },
                                     [&lines](StatementLineTile& tile, int row) { tile.setLine(lines.at(row)); });
    return list;
}

AppStatusChip* counterChip(const QString& key, const QString& text, AppStatusKind kind) {
    auto* chip = withKey(new AppStatusChip(text, kind), key);
    chip->setDense(true);
    return chip;
}

}  // namespace

// Keeps the result's order and returns copies; a result without problems gives an empty list.
QList<SellerStatementLine> problemLines(const SellerStatementResult& result) {
    QList<SellerStatementLine> problems;
    for (const SellerStatementLine& line : result.lines)
        if (line.isProblem()) problems.append(line);
    return problems;
}

StatementPreviewCard::StatementPreviewCard(std::function<void(bool)> onOnlyProblems, QWidget* parent)
    : View(parent),
      card_(withKey(new AppSectionCard, u"statement-preview"_s)),
      chips_(withKey(new RebuiltRegion, u"statement-preview-chips"_s)),
      money_(new ThemedText(u"statement-preview-money"_s,
                            [] {
                                TextStyle style = AppType::body();
                                style.fontWeight = statementMoneyWeight;
                                return style;
                            },
                            3)),
      onlyProblems_(bindText(withKey(new QCheckBox, u"statement-only-problems"_s), u"اعرض اللي محتاج تبص عليه بس"_s,
                             u"Show only rows that need a look"_s)),
      list_(lineList(u"statement-preview-lines"_s, shown_)),
      remainder_(new ThemedText(u"statement-preview-remainder"_s, [] { return AppType::secondary(); }, 2)) {
    // Keeps the check box at its own size instead of letting the layout stretch it across the
    // card.
    onlyProblems_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // clicked fires for the user's clicks but not for setChecked, so showResult can set the box
    // without calling back. The click only reports the wish; the rows change when showResult runs
    // again.
    connect(onlyProblems_, &QCheckBox::clicked, this, [onOnlyProblems = std::move(onOnlyProblems)](bool checked) {
        if (onOnlyProblems) onOnlyProblems(checked);
    });
    card_->setChild(Column{chips_, money_, onlyProblems_, list_, remainder_}.spacing(AppSpace::s10).build());
    Column{card_}.attachTo(this);
}

// The caller passes the filter state on each call, and the check box is set to match it.
void StatementPreviewCard::showResult(const SellerStatementResult& result, bool onlyProblems) {
    result_ = result;
    onlyProblems_->setChecked(onlyProblems);
    QList<SellerStatementLine> lines = onlyProblems ? problemLines(result) : result.lines;
    // Counted after the filter, so the remainder refers to the kind of lines being shown: 12 lines
    // above the limit give 12, and a list within the limit gives 0 rather than a negative number.
    more_ = std::max<qsizetype>(0, lines.size() - previewLinesShown);
    if (more_ > 0) lines = lines.mid(0, previewLinesShown);
    shown_.setItems(std::move(lines));
    // Looks at the whole result, not the filtered lines. With the filter on and no problems the
    // list is hidden but the check box stays, so the user can still turn the filter off.
    const bool hasLines = !result.lines.isEmpty();
    onlyProblems_->setVisible(hasLines);
    list_->setVisible(hasLines && shown_.count() > 0);
    retranslateUi();
}

void StatementPreviewCard::retranslateUi() {
    card_->setTitle(trText(u"لو طبقت الشيت"_s, u"If you apply the sheet"_s));
    // Counted over the whole result, so the problem chip shows the same number whether or not the
    // list is filtered or cut.
    const qsizetype problems = problemLines(result_).size();
    const SellerStatementResult result = result_;
    // The function holds its own copies of the result and the count, so drawing the chips does not
    // depend on what result_ contains at that moment.
    chips_->setDrawn([result, problems] {
        std::vector<LayoutItem> chips{
            counterChip(u"statement-chip-deliver"_s, statementCounterChip(u"deliver"_s, result.count(u"deliver"_s)),
                        AppStatusKind::success),
            counterChip(u"statement-chip-return"_s, statementCounterChip(u"return"_s, result.count(u"return"_s)),
                        AppStatusKind::warning),
            counterChip(u"statement-chip-already"_s, statementCounterChip(u"already"_s, result.count(u"already"_s)),
                        AppStatusKind::neutral),
            counterChip(u"statement-chip-no-change"_s,
                        statementCounterChip(u"no_change"_s, result.count(u"no_change"_s)), AppStatusKind::neutral)};
        // The other four chips are present even at zero; this one appears only when there is
        // something to look at.
        if (problems > 0)
            chips.push_back(counterChip(u"statement-chip-problems"_s, statementProblemsChip(problems), AppStatusKind::danger));
        return Wrap{std::move(chips)}.spacing(AppSpace::s6).build();
    });
    money_->setText(statementMoneyLine(result_.collected, result_.fees));
    remainder_->setText(statementRemainder(more_));
    // Hidden when every line fits, since there is no remainder to announce.
    remainder_->setVisible(more_ > 0);
}

StatementAppliedCard::StatementAppliedCard(std::function<void()> seeCarriers, std::function<void()> uploadAnother,
                                           QWidget* parent)
    : View(parent),
      card_(withKey(new AppSectionCard, u"statement-applied"_s)),
      heading_(new ThemedText(u"statement-applied-problems"_s,
                              [] { return AppType::cardTitle().withColor(AppPalette::red500); }, 2)),
      list_(lineList(u"statement-applied-lines"_s, shown_)) {
    // The button is created without text and bindText supplies it in both languages, which is why
    // retranslateUi does not touch the two buttons.
    auto* see = bindText(withKey(new AppButton({}, std::move(seeCarriers), AppButtonVariant::primary),
                                 u"statement-see-carriers"_s),
                         u"شوف شركات الشحن"_s, u"See carriers"_s);
    see->setIcon(materialIcon(u"local_shipping"_s, [] { return AppPalette::white; }));
    auto* again = bindText(withKey(new AppButton({}, std::move(uploadAnother), AppButtonVariant::secondary),
                                   u"statement-upload-another"_s),
                           u"ارفع شيت تاني"_s, u"Upload another sheet"_s);
    again->setIcon(materialIcon(u"upload_file"_s, [] { return AppColors::textOn(); }));
    card_->setChild(Column{heading_, list_, Wrap{see, again}.spacing(AppSpace::s8)}.spacing(AppSpace::s10).build());
    card_->setAccent(AppPalette::emerald500);
    Column{card_}.attachTo(this);
}

// problems_ and the other members are set before retranslateUi, which builds the title, subtitle
// and heading from them.
void StatementAppliedCard::showResult(const SellerStatementResult& result, const QString& carrierName) {
    result_ = result;
    carrierName_ = carrierName;
    const QList<SellerStatementLine> problems = problemLines(result);
    problems_ = problems.size();
    // The list is cut at appliedLinesShown while problems_ keeps the full count for the heading.
    // mid simply returns what there is when fewer lines exist, so no length check is needed.
    shown_.setItems(problems.mid(0, appliedLinesShown));
    heading_->setVisible(problems_ > 0);
    list_->setVisible(problems_ > 0);
    retranslateUi();
}

void StatementAppliedCard::retranslateUi() {
    card_->setTitle(statementAppliedTitle(carrierName_));
    // Uses the same "deliver" and "return" counters as the preview chips, so these keys have to
    // stay the same in both cards.
    card_->setSubtitle(statementAppliedSubtitle(result_.count(u"deliver"_s), result_.count(u"return"_s), result_.collected,
                                                result_.fees));
    heading_->setText(statementAppliedProblems(problems_));
}

}  // namespace tarvo
