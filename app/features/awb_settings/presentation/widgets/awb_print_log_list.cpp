/*
 * Shows the print log of one key and switches between its states. Choosing a key replaces the
 * consumer that watches the provider; each state it reports goes through one method that decides
 * which of the bar, the error, the note and the rows are visible. The rows and the error last
 * shown are kept, so that a change of language can write them again without asking the provider.
 */
#include "features/awb_settings/presentation/widgets/awb_print_log_list.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/awb_settings/presentation/widgets/awb_print_log_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int printLogBarHeight = 3;
constexpr int printLogIconSize = 18;

QWidget* printLogRow(const Json& row, int index) {
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(AppGlyph::print).pixmap(printLogIconSize, printLogIconSize));
    auto* number = plainLabel(awbPrintNumberText(row), u"awb-print-log-number-%1"_s.arg(index));
    // Keeps the number in left-to-right order inside a right-to-left row.
    number->setLayoutDirection(Qt::LeftToRight);
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    auto* detail =
        plainLabel(awbPrintTypeLabel(row) + u" | "_s + awbPrintDateText(row), u"awb-print-log-detail-%1"_s.arg(index));
    auto* copies = plainLabel(awbPrintCopiesText(row), u"awb-print-log-copies-%1"_s.arg(index));
    return withKey(Row{icon, Flex{1, Column{number, detail}.spacing(AppSpace::s2)}, copies}
                       .spacing(AppSpace::s12)
                       .padding(AppSpace::s4)
                       .build(),
                   u"awb-print-log-row-%1"_s.arg(index));
}

}  // namespace

AwbPrintLogList::AwbPrintLogList(QWidget* parent)
    : View(parent),
      loading_(withKey(new QProgressBar, u"awb-print-log-loading"_s)),
      error_(plainLabel(QString(), u"awb-print-log-error"_s)),
      empty_(withKey(bindText(new QLabel, u"مفيش سجل طباعة زي ده"_s, u"No matching print log entries"_s),
                     u"awb-print-log-empty"_s)),
      rowsBox_(Column{std::vector<LayoutItem>{}}.build()) {
    // An equal minimum and maximum of 0 turn the bar into Qt's busy indicator, since no progress
    // is known.
    loading_->setRange(0, 0);
    loading_->setTextVisible(false);
    loading_->setFixedHeight(printLogBarHeight);
    error_->setWordWrap(true);
    error_->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    Column{loading_, error_, empty_, rowsBox_}.attachTo(this);
    // Has to come last: following a key leads to follow(), which uses all the widgets set up
    // above. The empty key means no number to filter by.
    setKey({});
}

void AwbPrintLogList::setKey(const AwbPrintLogsKey& key) {
    key_ = key;
    // Replacing the consumer drops the watch on the former key, so its late results cannot
    // overwrite the rows of the new one.
    consumer_ = std::make_unique<Consumer>();
    consumer_->watch(awbPrintLogsProvider(key_), [this](const AsyncValue<QList<Json>>& logs) { follow(logs); });
}

void AwbPrintLogList::follow(const AsyncValue<QList<Json>>& logs) {
    // An error outranks a value: with both present, the error is shown and the rows are cleared.
    // The bar appears only when there is neither.
    shownError_ = logs.hasError() ? logs.error() : nullptr;
    const bool waiting = !shownError_ && !logs.hasValue();
    loading_->setVisible(waiting);
    error_->setVisible(bool(shownError_));
    const bool listed = !shownError_ && logs.hasValue();
    // Without a usable value an empty list is passed, which removes the rows of the previous
    // state.
    showRows(listed ? logs.value() : QList<Json>());
    empty_->setVisible(listed && logs.value().isEmpty());
    showErrorText();
}

void AwbPrintLogList::showRows(const QList<Json>& rows) {
    // Of twelve rows the first eight stay, of three all three. retranslateUi() passes rows_
    // itself, which works because mid() makes its result before the assignment replaces the list.
    rows_ = rows.mid(0, maxRows);
    emptyLayout(rowsBox_->layout());
    for (int i = 0; i < rows_.size(); ++i) rowsBox_->layout()->addWidget(printLogRow(rows_[i], i));
}

void AwbPrintLogList::showErrorText() {
    if (!shownError_) return;
    error_->setText(trText(u"مقدرناش نحمل سجل الطباعة: "_s, u"Failed to load print log: "_s) +
                    friendlyErrorMessage(shownError_));
}

// The row texts are translated once, when a row is built, so the rows are rebuilt from the kept
// data. The note for an empty log is bound to both languages and needs nothing here.
void AwbPrintLogList::retranslateUi() {
    showErrorText();
    if (!rows_.isEmpty()) showRows(rows_);
}

}  // namespace tarvo
