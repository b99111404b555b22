/*
 * Lists merchant join requests and lets the user approve or reject the pending ones. `reload` is
 * the one path that reads rows: the first show, the filter buttons, the retry button and a
 * finished review all lead to it. It records its progress in `loading_`, `failed_` and `rows_`,
 * and `showList` redraws the whole list from those three. Reads and reviews are coroutines that
 * may finish after the widget is gone or a newer read has begun, so they check for that after
 * waiting before they touch members.
 */
#include "features/company_site/presentation/widgets/join_requests_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/company_site/presentation/widgets/join_request_review_dialog.h"
#include "features/company_site/presentation/widgets/join_request_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

constexpr int joinRequestsSpinner = 32;

// Builds a wrapped, selectable line. The plain text format makes Qt show markup inside a note as
// ordinary characters. Callers that bind a text afterwards pass an empty one here.
QLabel* plainLine(const QString& key, const QString& text, bool muted) {
    auto* label = withKey(new QLabel(text), key);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The mask drops the alpha byte and the padding keeps six digits: 0xFF0A0B0C becomes
    // "#0a0b0c". Without the zero fill the leading digit would be lost and the colour would be
    // malformed.
    if (muted)
        label->setStyleSheet(u"color: #%1"_s.arg(AppColors::textSubOn() & 0xFFFFFF, 6, 16, QChar(u'0')));
    return label;
}

}  // namespace

JoinRequestsTab::JoinRequestsTab(std::optional<QString> companyId, std::function<void()> onChanged, QWidget* parent)
    : ConsumerView(parent),
      companyId_(std::move(companyId)),
      onChanged_(std::move(onChanged)),
      pendingChip_(bindText(withKey(new AppButton({}, [this] { choose(true); }, AppButtonVariant::primary),
                                    u"join-requests-pending"_s),
                            u"مستني المراجعة"_s, u"Pending"_s)),
      allChip_(bindText(withKey(new AppButton({}, [this] { choose(false); }, AppButtonVariant::secondary),
                                u"join-requests-all"_s),
                        u"كل الطلبات"_s, u"All requests"_s)),
      list_(new QWidget) {
    setObjectName(u"company-site-join-requests"_s);
    pendingChip_->setCompact(true);
    allChip_->setCompact(true);
    auto* add = bindText(withKey(new AppButton({}, [this] { read(routerProvider)->push(adminUsersRoute()); },
                                               AppButtonVariant::tertiary),
                                 u"join-requests-add-merchant"_s),
                         u"إضافة تاجر"_s, u"Add a merchant"_s);
    add->setIcon(glyphIcon(AppGlyph::personAdd));
    add->setCompact(true);
    // Gives `list_` its empty column. It must exist before the `showList` call below, which
    // empties and fills `list_->layout()`.
    Column{}.spacing(AppSpace::s12).attachTo(list_);
    Column{Row{pendingChip_, allChip_, add, Stretch{}}.spacing(AppSpace::s8).padding(AppSpace::s20, AppSpace::s12),
           Flex{1, new AppPageBody(Column{list_, Stretch{}}.padding(AppSpace::s20).build())}}
        .attachTo(this);
    // `loading_` starts true, so this first draw shows the spinner although no read has begun.
    showList();
}

// `reload` sets `fetched_` before it waits, so showing the tab again does not start another read.
// The flag stays set after a failure too; from then on the retry button, a filter button or a
// completed review reads again.
void JoinRequestsTab::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // Read the first time the tab is shown, not while the editor opens on another tab.
    if (!fetched_) launch(reload(), "Loading the merchant join requests");
}

void JoinRequestsTab::choose(bool pendingOnly) {
    // Set before `reload` starts, because the read takes its filter from this member.
    pendingOnly_ = pendingOnly;
    pendingChip_->setVariant(pendingOnly ? AppButtonVariant::primary : AppButtonVariant::secondary);
    allChip_->setVariant(pendingOnly ? AppButtonVariant::secondary : AppButtonVariant::primary);
    launch(reload(), "Loading the merchant join requests");
}

QCoro::Task<> JoinRequestsTab::reload() {
    fetched_ = true;
    // Numbers this read. If the first read is still waiting when the filter changes, the second
    // becomes 2; the first then finds 1 != 2 and leaves without touching the rows or the loading
    // flag, which now belong to the second.
    const int generation = ++generation_;
    loading_ = true;
    failed_ = false;
    showList();
    // The widget may be destroyed during the wait. A QPointer turns null then, while `this` would
    // dangle.
    const QPointer<JoinRequestsTab> self(this);
    try {
        const auto repository = read(companySiteRepositoryProvider);
        QList<MerchantJoinRequestRow> rows =
            co_await repository->fetchJoinRequests(companyId_, pendingOnly_ ? std::optional(u"pending"_s) : std::nullopt);
        // `self` is tested first because reading `generation_` already needs a living widget.
        if (!self || generation != generation_) co_return;
        rows_ = std::move(rows);
    } catch (...) {
        // A late failure is dropped like a late result, so an outdated read cannot replace newer
        // rows with the retry button.
        if (!self || generation != generation_) co_return;
        failed_ = true;
        // Clears the rows of the previous read, so `rows()` does not go on returning them after a
        // failure.
        rows_.clear();
    }
    loading_ = false;
    showList();
}

// The row is taken by value so the coroutine keeps its own copy across both waits; a redraw may
// meanwhile remove the card and button that started it.
QCoro::Task<> JoinRequestsTab::review(MerchantJoinRequestRow row, bool approve) {
    const QPointer<JoinRequestsTab> self(this);
    const std::optional<QString> note = co_await askJoinRequestReview(this, approve);
    // Nothing is sent when the dialog was cancelled, the tab was destroyed or the tab is no longer
    // visible. An empty note passes this test, since the optional still holds a value.
    if (!note || !self || !isVisible()) co_return;
    try {
        const auto repository = read(companySiteRepositoryProvider);
        co_await repository->reviewJoinRequest(row.id, approve, companyId_, *note);
    } catch (...) {
        // `std::current_exception` yields the error only inside the handler. The list is left as
        // it was, so the card keeps its buttons and the review can be tried again.
        if (self) AppSnackbars::error(self, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self) co_return;
    // The reload is launched and not awaited, so `onChanged_` does not wait for the new rows.
    launch(reload(), "Loading the merchant join requests");
    // Calling an empty std::function would throw, hence the test.
    if (onChanged_) onChanged_();
}

// Draws one of four states: loading, failed, empty or the cards. The order matters: `reload`
// leaves the old `rows_` in place while it waits, so loading has to be tested before the rows.
void JoinRequestsTab::showList() {
    // A retry button being replaced may be the one whose press runs this.
    emptyLayout(list_->layout());
    QLayout* column = list_->layout();
    if (loading_) {
        column->addWidget(withKey(Center{new ProgressSpinner(joinRequestsSpinner, 3, themeInForce().scheme.primary)}.build(),
                                  u"join-requests-loading"_s));
        return;
    }
    if (failed_) {
        auto* retry = bindText(withKey(new AppButton({}, [this] { launch(reload(), "Loading the merchant join requests"); },
                                                     AppButtonVariant::tertiary),
                                       u"join-requests-retry"_s),
                               u"الطلبات ما حملتش. اضغط وجرب تاني."_s, u"Could not load requests. Tap to retry."_s);
        column->addWidget(Center{retry}.build());
        return;
    }
    if (rows_.isEmpty()) {
        auto* empty = bindText(plainLine(u"join-requests-empty"_s, QString(), true), u"مفيش طلبات انضمام دلوقتي."_s,
                               u"No join requests right now."_s);
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
        return;
    }
    // The lambdas below copy the row or its status instead of referring to it, because `reload`
    // replaces `rows_` and a reference into the old list would dangle.
    for (const MerchantJoinRequestRow& row : rows_) {
        auto* card = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rMedium}; }),
                             u"join-request-"_s + row.id);
        auto* title = bindText(new ThemedText(u"join-request-title"_s, [] { return AppType::cardTitle(); }, 2),
                               &ThemedText::setText, TextSource([row] { return joinRequestTitle(row); }));
        auto* status = new AppStatusChip;
        const QString code = row.status;
        bindText(status, &AppStatusChip::setLabel, TextSource([code] { return joinRequestStatusLabel(code); }));
        // Follows the same three-way choice as `joinRequestStatusLabel`, so an unknown status gets
        // the pending look with the pending label. Keep the two in step. The buttons further down
        // depend on `row.isPending()` instead.
        status->setKind(code == u"approved"_s ? AppStatusKind::success
                        : code == u"rejected"_s ? AppStatusKind::danger
                                                 : AppStatusKind::pending);
        auto* details = bindText(plainLine(u"join-request-details"_s, QString(), true),
                                 TextSource([row] { return joinRequestDetails(row); }));
        // The lines are collected first so that notes and buttons join the column just when the
        // row has them.
        std::vector<LayoutItem> lines{Row{Flex{1, title}, status}.spacing(AppSpace::s8), details};
        if (row.notes) lines.emplace_back(plainLine(u"join-request-notes"_s, *row.notes, false));
        if (row.reviewNote) lines.emplace_back(plainLine(u"join-request-review-note"_s, *row.reviewNote, true));
        if (row.isPending()) {
            auto* approve = bindText(withKey(new AppButton({}, [this, row] { launch(review(row, true), "Approving a join request"); },
                                                           AppButtonVariant::primary),
                                             u"join-request-approve"_s),
                                     u"اعتماد"_s, u"Approve"_s);
            approve->setIcon(glyphIcon(AppGlyph::checkCircle));
            auto* reject = bindText(withKey(new AppButton({}, [this, row] { launch(review(row, false), "Rejecting a join request"); },
                                                          AppButtonVariant::secondary),
                                            u"join-request-reject"_s),
                                    u"رفض"_s, u"Reject"_s);
            reject->setIcon(glyphIcon(AppGlyph::close));
            approve->setCompact(true);
            reject->setCompact(true);
            lines.emplace_back(Row{approve, reject, Stretch{}}.spacing(AppSpace::s8));
        }
        Column{std::move(lines)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(card);
        column->addWidget(card);
    }
}

}  // namespace tarvo
