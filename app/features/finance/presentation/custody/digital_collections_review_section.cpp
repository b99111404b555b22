/*
 * Loads a runsheet's digital transfers, draws them, and lets the user approve or reject the
 * pending ones. State lives in loading_, error_ and items_: reload changes them and render redraws
 * the whole region from them. A button press launches decide, which asks for a reason when
 * rejecting, sends the decision, reloads the list and then tells the owner. The work is done in
 * coroutines that may outlast the widget, so the members must not be touched after a wait until a
 * QPointer has shown that it still exists.
 */
#include "features/finance/presentation/custody/digital_collections_review_section.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/custody/digital_collection_texts.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int reviewProgressHeight = 3;
constexpr int rejectionReasonLines = 2;
constexpr qreal reviewDetailSize = 12;

QWidget* reviewProgress() {
    auto* bar = new QProgressBar;
    // An equal minimum and maximum puts a QProgressBar in its busy state, which suits a read whose
    // length is unknown.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(reviewProgressHeight);
    return withKey(bar, u"digital_collections_loading"_s);
}

}  // namespace

DigitalCollectionsReviewSection::DigitalCollectionsReviewSection(qint64 runsheetId, std::function<void()> onChanged,
                                                                 ProviderContainer& container, QWidget* parent)
    : View(parent), runsheetId_(runsheetId), onChanged_(std::move(onChanged)), container_(container) {
    setObjectName(u"digital_collections_review"_s);
    region_ = new RebuiltRegion;
    Column{region_}.attachTo(this);
    // Draws the region from the initial state before the first read is launched. reload then draws
    // again with the progress bar.
    render();
    launch(reload(), "Reading a runsheet's digital collections");
}

QCoro::Task<> DigitalCollectionsReviewSection::reload() {
    QPointer self(this);
    loading_ = true;
    // Clearing the old error lets a successful retry show the list, because render looks at error_
    // before items_.
    error_ = nullptr;
    render();
    const auto repository = container_.read(financeRepositoryProvider);
    try {
        // The result goes into a local first. Assigning straight to items_ would write into the
        // widget before the check that it still exists.
        QList<DigitalCollection> items = co_await repository->digitalCollections(runsheetId_);
        if (!self) co_return;
        items_ = std::move(items);
    } catch (...) {
        if (!self) co_return;
        error_ = std::current_exception();  // the old list stays
    }
    // Reached after success and failure alike, so the progress bar does not stay up when the read
    // fails.
    loading_ = false;
    render();
}

// The item and the decision are taken by value, so the coroutine keeps its own copies across the
// waits, even when render replaces the row and items_ gets a new list.
QCoro::Task<> DigitalCollectionsReviewSection::decide(DigitalCollection item, QString decision, AppButton* pressed) {
    QPointer self(this);
    QString reason;
    const bool rejecting = decision == u"reject";
    if (rejecting) {
        const std::optional<QString> given = co_await askRejectionReason(this);
        // Dismissing the dialog and confirming with an empty reason both end here, before anything
        // is sent and before any button is disabled. An approval skips the dialog and goes out
        // with an empty reason.
        if (!self || !given || given->isEmpty()) co_return;
        reason = *given;
    }
    const auto repository = container_.read(financeRepositoryProvider);
    const auto change = co_await runChange(
        this,
        {.busy = pressed,
         .setBusy = [this](bool busy) { setDeciding(busy); },
         .success = rejecting ? bilingual(u"التحويل اترفض، والمبلغ اتحمل على عهدة المندوب"_s,
                                          u"Transfer rejected and charged to courier cash custody"_s)
                              : bilingual(u"التحويل اتعتمد"_s, u"Digital transfer verified"_s)},
        [&] { return repository->verifyDigitalCollection(item.id, decision, reason); });
    // After a failed change the list on display is kept, and the owner is not told of any change.
    if (!change.succeeded()) co_return;
    co_await reload();
    // The owner is called after the list has been read again. A failed reread does not prevent
    // this, since reload keeps that error in error_ instead of throwing it. The callback may be
    // empty.
    if (self && onChanged_) onChanged_();
}

// Covers the buttons of all rows, so a second decision cannot be started from this section while
// one is being sent.
void DigitalCollectionsReviewSection::setDeciding(bool deciding) {
    for (AppButton* button : decisionButtons_)
        if (button) button->setEnabled(!deciding);
}

void DigitalCollectionsReviewSection::render() {
    // The buttons drawn before are about to be replaced, so the list is emptied first and filled
    // again with those of the new rows.
    decisionButtons_.clear();
    // The order of these checks sets what wins: loading over an error, an error over the list.
    // After a failed reread the old items are still held but the message is shown, and with no
    // items the section takes up no content at all.
    if (loading_) return region_->setContent(reviewProgress());
    if (error_) {
        auto* message = new ThemedText(
            u"digital_collections_error"_s,
            [] { return TarvoFonts::ui({.color = themeInForce().scheme.error, .fontSize = reviewDetailSize}); }, 3);
        return region_->setContent(bindText(message, [error = error_] { return friendlyErrorMessage(error); }));
    }
    if (items_.isEmpty()) return region_->clear();

    auto* title = bindText(new ThemedText(u"digital_collections_title"_s,
                                          [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontWeight = 700}); }),
                           [count = items_.size()] { return digitalCollectionsTitle(count); });
    std::vector<LayoutItem> rows{title};
    for (const DigitalCollection& item : items_) {
        auto* headline = bindText(
            new ThemedText(u"digital_collection_headline"_s,
                           [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontWeight = 700}); }),
            [item] { return digitalCollectionHeadline(item); });
        auto* detail = bindText(
            new ThemedText(u"digital_collection_detail"_s,
                           [] { return TarvoFonts::ui({.color = AppColors::textSubOn(), .fontSize = reviewDetailSize}); },
                           2),
            [item] { return digitalCollectionDetailLine(item); });
        std::vector<LayoutItem> row{Flex{1, Column{headline, detail}.spacing(AppSpace::s2)}};
        // Settled transfers keep their row as a record, without buttons. After a decision the
        // reread list determines which rows still have them.
        if (item.isPending()) {
            // Created without a handler because the handler needs the button's own pointer, which
            // decide passes on as the busy one.
            auto* approve = new AppButton({}, nullptr, AppButtonVariant::tertiary);
            auto* reject = new AppButton({}, nullptr, AppButtonVariant::tertiary);
            approve->setOnPressed([this, item, approve] {
                launch(decide(item, u"approve"_s, approve), "Approving a digital transfer");
            });
            reject->setOnPressed([this, item, reject] {
                launch(decide(item, u"reject"_s, reject), "Rejecting a digital transfer");
            });
            for (AppButton* button : {approve, reject}) button->setCompact(true);
            // Starts from the compact tertiary look and changes only the foreground, so the button
            // keeps the shape of its neighbour. The look is a callback, so it reads the error
            // colour from the theme in force when called.
            reject->setLook([] {
                ButtonLook look = appButtonLook(AppButtonVariant::tertiary, true);
                look.foreground = themeInForce().scheme.error;
                return look;
            });
            // The item's id makes the key distinct for each row, so a button can be found by its
            // transfer.
            row.emplace_back(Align{Qt::AlignVCenter, bindText(withKey(approve, u"digital_collection_approve_"_s + item.id),
                                                              u"اعتماد"_s, u"Approve"_s)});
            row.emplace_back(Align{Qt::AlignVCenter, bindText(withKey(reject, u"digital_collection_reject_"_s + item.id),
                                                              u"رفض"_s, u"Reject"_s)});
            decisionButtons_ << approve << reject;
        }
        rows.emplace_back(withKey(Row{std::move(row)}.spacing(AppSpace::s8).build(), u"digital_collection_"_s + item.id));
    }
    auto* box = withKey(new FilledBox([] {
                            return FilledBox::Look{.fill = 0, .border = themeInForce().divider, .radius = AppRadius::rMedium};
                        }),
                        u"digital_collections_box"_s);
    Column{std::move(rows)}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(box);
    region_->setContent(box);
}

// Gives the entered reason on confirmation, or no value when the dialog is dismissed. An empty
// text is not refused here, so the caller has to check for both.
QCoro::Task<std::optional<QString>> askRejectionReason(QWidget* context) {
    QPlainTextEdit* reason = multiLineField(u"reject_transfer_reason"_s, rejectionReasonLines);
    bindText(reason, u"مثلا: التحويل ما وصلش على حساب الشركة"_s, u"e.g. Transfer not received on company account"_s);
    auto* cancel = new AppButton({}, nullptr, AppButtonVariant::secondary);
    auto* confirm = new AppButton({}, nullptr, AppButtonVariant::danger);
    // The handlers find their dialog through the button they sit on, so each captures its own
    // pointer and is set after the button exists.
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    confirm->setOnPressed([confirm, reason] { AppDialog::closeWith(confirm, trimmedText(reason)); });
    bindText(withKey(cancel, u"reject_transfer_cancel"_s), u"إلغاء"_s, u"Cancel"_s);
    bindText(withKey(confirm, u"reject_transfer_confirm"_s), u"تأكيد الرفض"_s, u"Confirm Rejection"_s);
    AppDialogParts parts;
    // The title is plain text fixed when the dialog opens, unlike the bound button labels and
    // hint.
    parts.title = trText(u"رفض التحويل وتحميله على عهدة المندوب"_s, u"Reject Transfer & Charge Courier Custody"_s);
    parts.content = labelledField(reason, u"سبب الرفض"_s, u"Rejection Reason"_s);
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::md;
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
