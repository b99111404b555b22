/*
 * Draws one group of sacks as a header check with a row per sack, and turns presses into calls on
 * the page's two callbacks. The card never changes the selection itself: a press goes out through
 * the actions, and the new state comes back through setGroup. setGroup stores copies of the group,
 * mode and selection, then ends in retranslateUi, which draws the count and the rows from those
 * copies. A change of language can thus redraw the card without the page.
 */
#include "features/sacks/presentation/courier/courier_sack_group_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/presentation/sack_format.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr qreal groupCodeSize = 18;
constexpr int groupKeyLines = 3;
constexpr int groupRowLines = 2;

TextStyle groupKeyStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 900;
    return style;
}
TextStyle groupCodeStyle() { return TextStyle{.fontSize = groupCodeSize, .fontWeight = 900}; }
TextStyle groupLineStyle() { return AppType::secondary().withColor(AppColors::textSubOn()); }

}  // namespace

CourierSackGroupCard::CourierSackGroupCard(CourierSackGroupActions actions, QWidget* parent)
    : View(parent),
      actions_(std::move(actions)),
      header_(withKey(new QCheckBox, u"courier-sack-group-check"_s)),
      key_(new ThemedText(u"courier-sack-group-key"_s, &groupKeyStyle, groupKeyLines)),
      count_(new ThemedText(u"courier-sack-group-count"_s, &groupLineStyle)),
      rows_(new RebuiltRegion) {
    setObjectName(u"courier-sack-group"_s);
    header_->setTristate(true);
    // The page decides what a press does and binds the card again; the box's own cycling never counts.
    connect(header_, &QCheckBox::clicked, this, [this] {
        // Reads group_ at the time of the press, so a card bound to another group since it was
        // made reports the group it shows now.
        if (actions_.toggleGroup) actions_.toggleGroup(group_);
    });
    auto* headerRow = withKey(Row{header_, Flex{1, Column{key_, count_}.spacing(AppSpace::s2)}}.spacing(AppSpace::s8).build(),
                              u"courier-sack-group-header"_s);
    // The whole header acts like its check box, which gives a larger target for the same action.
    tapToOpen(headerRow, [this] {
        if (actions_.toggleGroup) actions_.toggleGroup(group_);
    });
    auto* frame = new CardFrame;
    Column{headerRow, new ThemeDivider, rows_}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(frame);
    Column{frame}.attachTo(this);
}

// The three members must be set before retranslateUi runs, because the count and the rows are
// drawn from them and not from the parameters.
void CourierSackGroupCard::setGroup(const CourierSackGroup& group, SackHandoverMode mode, const QStringList& selected) {
    group_ = group;
    mode_ = mode;
    selected_ = selected;
    const SackGroupCheck check = sackGroupCheck(group, selected);
    // Setting the state in code does not emit clicked, so binding a card never calls back into the
    // page.
    header_->setCheckState(check == SackGroupCheck::all    ? Qt::Checked
                           : check == SackGroupCheck::some ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
    key_->setText(group.key);
    header_->setAccessibleName(group.key);
    retranslateUi();
}

void CourierSackGroupCard::retranslateUi() {
    count_->setText(sackCount(group_.sacks.size()));
    // The function captures only the card, so it draws from group_, selected_ and mode_ as they
    // are when it runs.
    rows_->setDrawn([this] {
        auto* rows = new QWidget;
        std::vector<LayoutItem> items;
        for (const Sack& sack : group_.sacks) items.push_back(sackRow(sack, selected_.contains(sack.id)));
        Column{std::move(items)}.spacing(AppSpace::s4).attachTo(rows);
        return rows;
    });
}

QWidget* CourierSackGroupCard::sackRow(const Sack& sack, bool selected) {
    auto* box = withKey(new QCheckBox, u"courier-sack-check-"_s + sack.id);
    box->setChecked(selected);
    box->setAccessibleName(sack.code);
    // The handlers outlive this call, and the sack belongs to a list that the next setGroup
    // replaces, so they keep their own copy of the id.
    const QString id = sack.id;
    // The box has already flipped when clicked arrives, so checked is the state wanted.
    connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
        if (actions_.toggle) actions_.toggle(id, checked);
    });
    auto* code = new ThemedText(u"courier-sack-code"_s, &groupCodeStyle);
    code->setText(sack.code);
    auto* line = new ThemedText(u"courier-sack-line"_s, &groupLineStyle, groupRowLines);
    line->setText(courierSackRowLine(sack, mode_));
    line->setVisible(!line->text().isEmpty());
    auto* row = withKey(Row{box, Flex{1, Column{code, line}.spacing(AppSpace::s2)}}.spacing(AppSpace::s8).build(),
                        u"courier-sack-row-"_s + sack.id);
    // A tap beside the box flips nothing by itself, so it asks for the opposite of the state this
    // row was drawn with: a row drawn as selected sends false.
    tapToOpen(row, [this, id, selected] {
        if (actions_.toggle) actions_.toggle(id, !selected);
    });
    return row;
}

}  // namespace tarvo
