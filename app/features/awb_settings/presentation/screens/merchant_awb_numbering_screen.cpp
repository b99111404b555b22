/*
 * Shows the merchants in a searchable list beside a form that edits the selected one's AWB
 * numbering. load() fills rows_ and settles selected_, showList() filters rows_ into shownRows_
 * and the list widget, showDetails() picks the detail page, and syncFields() copies the selected
 * row into the two fields. A click in the list moves selected_; save() checks the fields, sends
 * them under that merchant's id and runs load() again. The show methods only read loading_,
 * loadFailed_ and saving_, so these flags must be set before they are called.
 */
#include "features/awb_settings/presentation/screens/merchant_awb_numbering_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/awb_settings/data/repositories/awb_config_repository.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/awb_settings/presentation/screens/merchant_numbering_rows.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Called once for each stack, because a widget can have only one parent and so cannot be a page of
// both.
AppLoadingView* merchantLoadingView() {
    return bindText(new AppLoadingView, &AppLoadingView::setMessage, u"جاري تحميل التجار"_s, u"Loading merchants"_s);
}

}  // namespace

// The builders run before anything is drawn: retranslateUi() and load() reach save_ and the pages
// of both stacks, which buildList() and buildDetails() create. buildDetails() also connects the
// fields before syncFields() fills them, so their first texts already pass through showSample().
MerchantAwbNumberingScreen::MerchantAwbNumberingScreen(QWidget* parent)
    : ConsumerView(parent),
      search_(withKey(new QLineEdit, u"merchant-numbering-search"_s)),
      listStack_(new QStackedWidget),
      list_(withKey(new QListWidget, u"merchant-numbering-list"_s)),
      detailStack_(new QStackedWidget),
      heading_(plainLabel(QString(), u"merchant-numbering-heading"_s)),
      prefix_(withKey(new QLineEdit, u"merchant-numbering-prefix"_s)),
      length_(withKey(new QLineEdit, u"merchant-numbering-length"_s)),
      sample_(plainLabel(QString(), u"merchant-numbering-sample"_s)) {
    setObjectName(u"merchant-awb-numbering-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"ترقيم بوالص التجار"_s, u"Merchant AWB Numbering"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"بادئة البوليصة وطول الجزء العشوائي لكل تاجر."_s,
             u"Configure custom AWB prefixes and random segment lengths per merchant."_s);
    listSide_ = buildList();
    QWidget* details = buildDetails();
    auto* body = new QWidget;
    // Both dividers stay in the layout, and resizeEvent() shows the one that suits its direction.
    columnDivider_ = new ThemeDivider(Qt::Vertical);
    bandDivider_ = new ThemeDivider(Qt::Horizontal);
    main_ = static_cast<QBoxLayout*>(
        Row{listSide_, columnDivider_, bandDivider_, Flex{1, details}}.attachTo(body));
    Column{header, Flex{1, body}}.attachTo(this);
    syncFields();
    retranslateUi();
    launch(load(), "Loading the merchant numbering");
}

QWidget* MerchantAwbNumberingScreen::buildList() {
    bindText(search_, u"ابحث عن تاجر أو بادئة..."_s, u"Search merchant or prefix..."_s);
    connect(search_, &QLineEdit::textChanged, this, [this] { showList(); });
    auto* refresh = withKey(
        new AppIconButton(AppGlyph::refresh, QString(), [this] { launch(load(), "Reloading the merchant numbering"); }),
        u"merchant-numbering-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // showList() fills the widget and shownRows_ in the same order, so an item's row is also
        // its index there. The range check covers row() returning -1 for an item that is not in
        // the list.
        const int index = list_->row(item);
        if (index < 0 || index >= shownRows_.size()) return;
        // A copy of the row, so filtering or reloading the lists does not disturb the selection.
        // syncFields() then replaces any unsaved edits of the merchant selected before.
        selected_ = shownRows_[index];
        syncFields();
        showDetails();
    });
    auto* empty = withKey(new AppEmptyView(QString(), glyphIcon(AppGlyph::storefront)), u"merchant-numbering-empty"_s);
    bindText(empty, &AppEmptyView::setTitle, u"مفيش تجار"_s, u"No merchants found"_s);
    // The message stays blank until a failed load() sets it; retrying runs the same load() as the
    // refresh button.
    loadError_ = withKey(new AppErrorView(QString(), [this] { launch(load(), "Reloading the merchant numbering"); }),
                         u"merchant-numbering-error"_s);
    loadError_->setCompact(true);
    // The order of these pages is what showList() counts on: 0 loading, 1 empty, 2 list, 3 error.
    listStack_->addWidget(merchantLoadingView());
    listStack_->addWidget(empty);
    listStack_->addWidget(list_);
    listStack_->addWidget(loadError_);
    return Column{Row{Flex{1, search_}, refresh}.spacing(AppSpace::s8), Flex{1, listStack_}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .build();
}

QWidget* MerchantAwbNumberingScreen::buildDetails() {
    prefix_->setLayoutDirection(Qt::LeftToRight);
    // Input method hints only advise an on-screen keyboard and filter nothing, so save() still has
    // to check what was typed.
    prefix_->setInputMethodHints(Qt::ImhPreferUppercase);
    length_->setLayoutDirection(Qt::LeftToRight);
    length_->setInputMethodHints(Qt::ImhDigitsOnly);
    bindText(prefix_, u"مثلا: TRV أو FAST"_s, u"Example: TRV or FAST"_s);
    bindText(length_, u"من 4 إلى 20"_s, u"4 to 20 characters"_s);
    // Typing redraws the sample alone; selected_ and rows_ keep the loaded values until a reload
    // brings new ones.
    for (QLineEdit* field : {prefix_, length_}) connect(field, &QLineEdit::textChanged, this, [this] { showSample(); });
    sample_->setLayoutDirection(Qt::LeftToRight);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    save_ =
        withKey(new AppButton(
                    QString(), [this] { launch(save(), "Saving a merchant's numbering"); }, AppButtonVariant::primary),
                u"merchant-numbering-save"_s);
    auto* form = Column{heading_,
                        bindLabel(new QLabel, prefix_, u"بادئة البوليصة"_s, u"AWB Prefix"_s),
                        prefix_,
                        bindLabel(new QLabel, length_, u"طول الجزء العشوائي"_s, u"Random Segment Length"_s),
                        length_,
                        new AppSectionCard(sample_),
                        Align{Qt::AlignLeading, save_},
                        Stretch{}}
                     .spacing(AppSpace::s12)
                     .padding(AppSpace::s16)
                     .build();
    form->setMaximumWidth(panelMaxWidth);
    auto* scroll = new AppPageBody(form, AppPageBody::fullWidth);
    auto* none = withKey(new AppEmptyView(QString(), glyphIcon(AppGlyph::person)), u"merchant-numbering-none"_s);
    bindText(none, &AppEmptyView::setTitle, u"اختار تاجر عشان تعدل ترقيم البوليصة"_s,
             u"Select a merchant to configure AWB numbering"_s);
    // showDetails() selects these pages by number: 0 loading, 1 nobody selected, 2 the form.
    detailStack_->addWidget(merchantLoadingView());
    detailStack_->addWidget(none);
    detailStack_->addWidget(scroll);
    return detailStack_;
}

void MerchantAwbNumberingScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const bool wide = width() >= wideFrom;
    main_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Equal minimum and maximum fix one dimension, and the other is released so that no limit from
    // the former direction remains. At a width of 720 the list is a column 300 wide with free
    // height; at 719 it is a band 240 high with free width.
    listSide_->setMinimumSize(wide ? QSize(listColumnWidth, 0) : QSize(0, listBandHeight));
    listSide_->setMaximumSize(wide ? QSize(listColumnWidth, QWIDGETSIZE_MAX) : QSize(QWIDGETSIZE_MAX, listBandHeight));
    columnDivider_->setVisible(wide);
    bandDivider_->setVisible(!wide);
}

void MerchantAwbNumberingScreen::showList() {
    shownRows_.clear();
    for (const Json& row : rows_)
        if (merchantNumberingMatches(row, search_->text())) shownRows_ << row;
    // clear() deletes the items, so the selection mark is set again below, by merchant id and not
    // by position, which changes with the search.
    list_->clear();
    for (const Json& row : shownRows_) {
        auto* item = new QListWidgetItem(glyphIcon(AppGlyph::storefront),
                                         merchantNumberingName(row) + u"\n"_s + merchantNumberingPrefix(row) +
                                             u" - "_s + QString::number(merchantNumberingLength(row)));
        list_->addItem(item);
        if (selected_ && merchantNumberingId(*selected_) == merchantNumberingId(row)) item->setSelected(true);
    }
    // Loading comes before the other cases. The error page needs a failed load and no rows, so a
    // failed refresh keeps the rows already listed in view. The empty page serves both a list
    // without merchants and a search that matches none.
    const int shown = loading_                             ? 0
                      : loadFailed_ && rows_.isEmpty() ? 3
                      : shownRows_.isEmpty()               ? 1
                                                           : 2;
    listStack_->setCurrentIndex(shown);
}

void MerchantAwbNumberingScreen::showDetails() {
    // A reload hides the form even while a merchant is selected, so the fields are not edited just
    // before syncFields() overwrites them.
    detailStack_->setCurrentIndex(loading_ ? 0 : selected_ ? 2 : 1);
    if (selected_)
        heading_->setText(trText(u"ترقيم بوليصة "_s, u"AWB Numbering: "_s) + merchantNumberingName(*selected_));
    save_->setLoading(saving_);
}

// Discards whatever is typed. It runs after a click and after a successful load, but not after a
// failed one, which leaves the edits in place. The values used without a selection match the
// defaults for a row that lacks them.
void MerchantAwbNumberingScreen::syncFields() {
    prefix_->setText(selected_ ? merchantNumberingPrefix(*selected_) : u"TRV"_s);
    length_->setText(QString::number(selected_ ? merchantNumberingLength(*selected_) : 8));
}

// Works from the raw fields, so a sample appears even for input that save() refuses: a blank
// prefix and length 2 give TRV-1234.
void MerchantAwbNumberingScreen::showSample() {
    sample_->setText(trText(u"مثال: "_s, u"Sample: "_s) + merchantNumberingSample(prefix_->text(), length_->text()));
}

// Serves saving_ as well as the language, since the button's text depends on both; save() calls it
// whenever the busy state changes. The list is rebuilt because the name of a merchant without one
// is translated.
void MerchantAwbNumberingScreen::retranslateUi() {
    save_->setText(saving_ ? trText(u"جاري الحفظ..."_s, u"Saving..."_s)
                           : trText(u"حفظ ترقيم التاجر"_s, u"Save Numbering"_s));
    showSample();
    showList();
    showDetails();
}

QCoro::Task<> MerchantAwbNumberingScreen::load() {
    // The screen can be destroyed while the repository is awaited, so both the success and the
    // failure path test this pointer before touching a member.
    QPointer self(this);
    loading_ = true;
    loadFailed_ = false;
    showList();
    showDetails();
    const auto repository = read(awbConfigRepositoryProvider);
    try {
        // Received into a local first, because rows_ may no longer exist when the await ends. If
        // the call throws, rows_ and selected_ keep their former values.
        QList<Json> rows = co_await repository->getMerchantNumberingSettings();
        if (!self) co_return;
        rows_ = std::move(rows);
        // Takes the row of the same id from the new list, so the form shows the reloaded values.
        // It must come before syncFields(), which reads selected_.
        selected_ = merchantNumberingSelectedFor(rows_, selected_);
        syncFields();
        loading_ = false;
    } catch (...) {
        if (!self) co_return;
        loading_ = false;
        loadFailed_ = true;
        const QString message = friendlyErrorMessage(std::current_exception());
        loadError_->setMessage(message);
        // Shown on a later pass of the event loop, with the screen as context so that the call is
        // dropped if the screen is destroyed first.
        QTimer::singleShot(0, this, [this, message] { AppSnackbars::error(this, message); });
    }
    // Reached after success and failure alike, with loading_ already cleared; otherwise both
    // stacks would stay on their loading page.
    showList();
    showDetails();
}

QCoro::Task<> MerchantAwbNumberingScreen::save() {
    if (!selected_) co_return;
    // Checked before runChange(), so refused input neither turns the button busy nor reaches the
    // repository.
    if (const auto problem = merchantNumberingProblem(prefix_->text(), length_->text())) {
        AppSnackbars::error(this, *problem == MerchantNumberingProblem::length
                                      ? trText(u"طول البوليصة من 4 إلى 20 رقم/حرف"_s,
                                               u"AWB random segment length must be between 4 and 20 characters"_s)
                                      : trText(u"اكتب بادئة البوليصة"_s, u"Enter an AWB prefix"_s));
        co_return;
    }
    const auto repository = read(awbConfigRepositoryProvider);
    const QPointer<MerchantAwbNumberingScreen> shown(this);
    co_await runChange(
        this,
        {.busy = save_,
         .setBusy =
             [this](bool saving) {
                 saving_ = saving;
                 retranslateUi();
             },
         .success = bilingual(u"تم حفظ إعدادات بوليصة التاجر"_s, u"Merchant AWB numbering settings saved"_s)},
        [&]() -> QCoro::Task<> {
            // The length is at hand as a number only through the parser that the check above used.
            // The load() that follows catches the repository's errors itself, so a failed reload
            // shows its own message and does not turn the finished save into a failure.
            co_await repository->saveMerchantNumberingSetting(merchantNumberingId(*selected_), prefix_->text().trimmed(),
                                                              merchantNumberingTypedLength(length_->text()).value_or(8));
            // The list shows what was saved by the time the success is told.
            if (shown) co_await shown->load();
        });
}

}  // namespace tarvo
