/*
 * Shows one statement line as a row label beside a coloured title and an optional subtitle.
 * setLine stores the line and then runs retranslateUi, which derives all three texts from it, so a
 * new line and a new language take the same path. One tile can therefore be given different lines
 * over time.
 */
#include "features/seller/presentation/widgets/statement_line_tile.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/statement_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// A fixed width for the row label makes the titles start at the same place in every tile.
constexpr int lineRowWidth = 64;
constexpr int lineTitleWeight = 700;

}  // namespace

StatementLineTile::StatementLineTile(QWidget* parent)
    : View(parent),
      row_(new ThemedText(u"statement-line-row"_s, [] { return AppType::label(); })),
      title_(new ThemedText(u"statement-line-title"_s,
                            [this] {
                                // The colour is read from line_ whenever the style is asked for,
                                // so it follows the current action; line_ is declared before
                                // title_ and already exists here.
                                TextStyle style = AppType::body().withColor(statementActionColour(line_.action));
                                style.fontWeight = lineTitleWeight;
                                return style;
                            },
                            2)),
      subtitle_(new ThemedText(u"statement-line-subtitle"_s, [] { return AppType::caption(); }, 2)) {
    setObjectName(u"statement-line"_s);
    row_->setFixedWidth(lineRowWidth);
    Row{Align{Qt::AlignTop, row_}, Flex{1, Column{title_, subtitle_}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s4, AppSpace::s6)
        .attachTo(this);
}

void StatementLineTile::setLine(const SellerStatementLine& line) {
    line_ = line;
    retranslateUi();
}

void StatementLineTile::retranslateUi() {
    row_->setText(trText(u"صف "_s, u"Row "_s) + QString::number(line_.row));
    title_->setText(statementActionLabel(line_));
    const QString subtitle = statementLineSubtitle(line_);
    subtitle_->setText(subtitle);
    // Set both ways on each call, so a tile that showed a line without a subtitle shows it again
    // for the next line that has one.
    subtitle_->setVisible(!subtitle.isEmpty());
    update();
}

}  // namespace tarvo
