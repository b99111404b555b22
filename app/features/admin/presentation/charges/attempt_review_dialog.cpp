/*
 * Builds the dialog in which one pending delivery attempt is approved or rejected, and turns the
 * pressed button into the JSON decision handed back to the caller. The attempt's status decides
 * which outcomes can be picked, and the picked outcome selects the rule whose amounts are shown.
 * The fields are built and wired first, then laid out in one column, and the coroutine then waits
 * on the dialog until it closes. The button handlers read the picker and the notes at the moment
 * of the press, so the decision carries what is on screen then.
 */
#include "features/admin/presentation/charges/attempt_review_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/delivery_charge_policy.h"
#include "features/admin/presentation/charges/delivery_charge_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// Counted by QString::size(), so in UTF-16 units: a character outside the basic plane, such as
// many emoji, uses two of the 2000.
constexpr int reviewNotesLimit = 2000;
constexpr int reviewNotesLines = 3;

ThemedText* reviewLine(
    const QString& key, const QString& text, std::function<TextStyle()> style = [] { return AppType::body(); }) {
    auto* label = new ThemedText(key, std::move(style), 6);
    label->setText(text);
    return label;
}

}  // namespace

// The row is taken by value, so the coroutine frame keeps its own copy while it is suspended on
// the dialog.
QCoro::Task<std::optional<Json>> askAttemptReview(QWidget* context, Json row) {
    // A missing status is looked up as an empty text. The check for an empty list comes before any
    // widget is created, so the early return leaves nothing behind.
    const QStringList outcomes = allowedOutcomes(anyTextField(presentField(row, "attempt_status")).value_or(QString()));
    if (outcomes.isEmpty()) co_return std::nullopt;
    auto* outcome = withKey(new QComboBox, u"review-outcome"_s);
    // The label is what the user sees; the raw outcome word goes in as item data. Both the rule
    // lookup and the approval read the data, so translated labels never reach them.
    for (const QString& each : outcomes) outcome->addItem(outcomeLabel(each), each);
    auto* commission = reviewLine(u"review-commission"_s, QString());
    auto* fee = reviewLine(u"review-merchant-fee"_s, QString());
    // Looks up row["rules"][chosen outcome] and rewrites both amount lines. It holds its own copy
    // of the row, because it runs again on later picks. With no rule for the outcome an empty
    // object stands in, so the amounts read "-" and the fee wording falls back to once per
    // outcome.
    const auto showRule = [row, outcome, commission, fee] {
        const Json* rules = objectField(row, "rules");
        // Kept in a named variable because constData() points into this array, which has to
        // outlive the lookup on the next line.
        const QByteArray chosen = outcome->currentData().toString().toUtf8();
        const Json* rule = rules ? objectField(*rules, chosen.constData()) : nullptr;
        const Json none = Json::object();
        commission->setText(reviewCommissionLine(rule ? *rule : none));
        fee->setText(reviewMerchantFeeLine(rule ? *rule : none));
    };
    // Adding the first item already made it current, before anything was connected, so the lines
    // are filled once by hand. Without this call they would stay blank until the user changed the
    // outcome.
    showRule();
    // The commission label is the connection's context object, so the handler is dropped when that
    // label is destroyed.
    QObject::connect(outcome, &QComboBox::currentIndexChanged, commission, showRule);

    auto* notes = multiLineField(u"review-notes"_s, reviewNotesLines);
    QObject::connect(notes, &QPlainTextEdit::textChanged, notes, [notes] {
        // This check also ends the recursion: setPlainText below emits textChanged again. Pasting
        // 2300 characters cuts the text to 2000, and the nested call then sees 2000 and returns.
        if (notes->toPlainText().size() <= reviewNotesLimit) return;
        QString kept = notes->toPlainText().left(reviewNotesLimit);
        notes->setPlainText(kept);
        // setPlainText leaves the cursor at the start, so it is moved to the end to let typing go
        // on there.
        notes->moveCursor(QTextCursor::End);
    });

    std::vector<LayoutItem> items{reviewLine(u"review-attempt"_s, reviewSubtitle(row),
                                             [] { return AppType::secondary().withColor(AppColors::textSubOn()); })};
    // The recorded reason and the attempt's notes get a line only when the row has them, so no
    // bare label is shown.
    if (const auto reason = anyTextField(presentField(row, "reason")))
        items.emplace_back(
            reviewLine(u"review-reason"_s, trText(u"السبب المسجل: "_s, u"Recorded reason: "_s) + *reason));
    if (const auto attemptNotes = anyTextField(presentField(row, "notes")))
        items.emplace_back(reviewLine(u"review-attempt-notes"_s,
                                      trText(u"ملاحظات المحاولة: "_s, u"Attempt notes: "_s) + *attemptNotes));
    items.emplace_back(
        FormField{.control = outcome, .label = bilingual(u"الحالة اللي هتتعتمد"_s, u"Approved Outcome"_s)}.layout());
    items.emplace_back(commission);
    items.emplace_back(fee);
    items.emplace_back(
        FormField{.control = notes, .label = bilingual(u"ملاحظات المراجعة"_s, u"Review Notes"_s)}.layout());
    items.emplace_back(reviewLine(
        u"review-warning"_s,
        trText(
            u"الرفض بيلغي فلوس المحاولة دي للمندوب والتاجر. بعد التأكيد القرار مش بيتغير، وأي تصحيح يبقى بتسوية لوحده."_s,
            u"Rejection voids charges and commissions for this attempt. Confirmed decisions are immutable; any adjustment must be posted as a separate settlement."_s),
        [] { return AppType::caption().withColor(AppPalette::red500); }));
    auto* content = new QWidget;
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(content);

    auto* cancel =
        withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary), u"review-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* reject = withKey(new AppButton(trText(u"رفض المحاولة"_s, u"Reject Attempt"_s), {}, AppButtonVariant::danger),
                           u"review-reject"_s);
    // A rejection carries the notes alone; the picked outcome plays no part in it.
    reject->setOnPressed([reject, notes] { AppDialog::closeWith(reject, rejectionDecision(notes->toPlainText())); });
    auto* approve =
        withKey(new AppButton(trText(u"اعتماد المستحقات"_s, u"Approve Charges"_s), {}, AppButtonVariant::primary),
                u"review-approve"_s);
    // The outcome is read from the item data at the press, so an approval sends the raw word of
    // the current pick, with the notes as already cut to the limit.
    approve->setOnPressed([approve, outcome, notes] {
        AppDialog::closeWith(approve, approvalDecision(outcome->currentData().toString(), notes->toPlainText()));
    });

    AppDialogParts parts;
    parts.title = reviewTitle(row);
    parts.content = content;
    parts.actions = {cancel, reject, approve};
    parts.size = AppDialogSize::sm;
    co_return co_await AppDialog::run<Json>(context, std::move(parts));
}

}  // namespace tarvo
