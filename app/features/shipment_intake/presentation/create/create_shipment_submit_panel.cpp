/*
 * Works out which of five price states the create form is in and shows it beside the two create
 * buttons. quoteCaseOf derives a QuoteCase from the pricing session and the form's inputs;
 * present() takes that case with the texts and flips a stack of pages built once in the
 * constructor. The enum's values serve as page indexes, so the two orders must stay the same.
 * Presses leave through the submit and retry callbacks, and the panel starts no pricing itself.
 * setWide() rearranges the same widgets without rebuilding them.
 */
#include "features/shipment_intake/presentation/create/create_shipment_submit_panel.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/data/services/shipment_pricing.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int submitPanelCreateWidth = 220;  // the primary button's width on a wide page
constexpr int submitPanelSpinnerSide = 16;
constexpr qreal submitPanelSpinnerStroke = 2;
constexpr qreal submitPanelAmountSize = 26;
constexpr qreal submitPanelSmallSize = 11;

// Handed to ThemedText as a function, not as a value, so the primary colour is taken from the
// theme in force at the time of the call.
TextStyle submitPanelAmountStyle() {
    TextStyle style = AppType::metric().withColor(themeInForce().scheme.primary);
    style.fontSize = submitPanelAmountSize;
    style.fontWeight = 700;
    return style;
}

TextStyle submitPanelSmallStyle() {
    TextStyle style = AppType::secondary();
    style.fontSize = submitPanelSmallSize;
    return style;
}

TextStyle submitPanelFailureStyle() {
    TextStyle style = AppType::body().withColor(AppPalette::red500);
    style.fontWeight = 700;
    return style;
}

TextStyle submitPanelEstimateStyle() { return AppType::secondary().withColor(AppPalette::emerald500); }

// The label is made without a parent; the stack page or row it is added to takes it over.
QLabel* submitPanelNotice(const QString& key, const QString& ar, const QString& en) {
    auto* label = withKey(bindText(new QLabel, ar, en), key);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The first test that holds decides. Loading hides an older quote, and a quote counts only when
// the signature of its inputs equals that of the current ones: once the signature changes, the old
// price gives way to waiting, or to failed if the session holds an error. A matching quote wins
// over an error, so failed needs both an error and no matching quote.
QuoteCase quoteCaseOf(const ShipmentPricingSession& session, const std::optional<ShipmentPricingInputs>& inputs) {
    if (!inputs) return QuoteCase::noInputs;
    if (session.isLoading()) return QuoteCase::loading;
    const bool quoted = session.lastQuote() && session.lastQuote()->inputs.signature() == inputs->signature();
    if (quoted) return QuoteCase::priced;
    return session.lastError() ? QuoteCase::failed : QuoteCase::waiting;
}

CreateShipmentSubmitPanel::CreateShipmentSubmitPanel(std::function<void(bool addAnother)> submit,
                                                     std::function<void()> retry, QWidget* parent)
    : View(parent),
      submit_(std::move(submit)),
      status_(withKey(new QStackedWidget, u"create-quote-status"_s)),
      amount_(new ThemedText(u"create-quote-amount"_s, submitPanelAmountStyle)),
      breakdown_(new ThemedText(u"create-quote-breakdown"_s, submitPanelSmallStyle, 8)),
      estimate_(new ThemedText(u"create-quote-estimate"_s, submitPanelEstimateStyle, 2)) {
    setObjectName(u"create-submit-panel"_s);
    // `retry` moves into the button for good, while submit_ stays a member because present()
    // builds new callbacks around it.
    auto* retryButton = withKey(new AppButton(QString(), std::move(retry), AppButtonVariant::secondary),
                                u"create-quote-retry"_s);
    bindText(retryButton, u"إعادة المحاولة"_s, u"Retry"_s);
    auto* failure = new ThemedText(u"create-quote-failed"_s, submitPanelFailureStyle, 3);
    bindText(failure, &ThemedText::setText, u"السعر متحسبش، فمينفعش تبعت الشحنة"_s,
             u"The rate could not be calculated, so the shipment cannot be sent"_s);
    // One page per case, in the order of QuoteCase.
    status_->addWidget(submitPanelNotice(u"create-quote-no-zone"_s, u"اختر المنطقة لحساب السعر"_s,
                                         u"Select a delivery zone to calculate shipping cost"_s));
    status_->addWidget(Row{new ProgressSpinner(submitPanelSpinnerSide, submitPanelSpinnerStroke, AppPalette::sky500),
                           Flex{1, submitPanelNotice(u"create-quote-loading"_s, u"جاري حساب السعر الرسمي…"_s,
                                                     u"Calculating official shipping rate…"_s)}}
                           .spacing(AppSpace::s8)
                           .build());
    status_->addWidget(Column{failure, Align{Qt::AlignLeading, retryButton}}.spacing(AppSpace::s8).build());
    status_->addWidget(submitPanelNotice(u"create-quote-waiting"_s, u"بنحسب السعر…"_s, u"Calculating the rate…"_s));
    status_->addWidget(Column{amount_, breakdown_}.spacing(AppSpace::s4).build());

    // Both create buttons begin without a callback, so neither can be pressed until a present()
    // with `enabled` set.
    create_ = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"create-submit"_s);
    bindText(create_, u"إنشاء شحنة"_s, u"Create Shipment"_s);
    addAnother_ = withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"create-submit-another"_s);
    bindText(addAnother_, u"حفظ وإضافة أخرى"_s, u"Save & Add Another"_s);

    auto* texts = Column{bindText(new QLabel, u"التكلفة الإجمالية"_s, u"Total Amount"_s), status_, estimate_}
                      .spacing(AppSpace::s8)
                      .build();
    auto* buttons = new QWidget;
    // addAnother_ goes in first, and setWide() counts on that order when it turns the direction
    // round. The layout is kept as a QBoxLayout because setDirection() is declared there.
    buttons_ = static_cast<QBoxLayout*>(Row{addAnother_, create_}.spacing(AppSpace::s12).attachTo(buttons));
    auto* content = new QWidget;
    main_ = static_cast<QBoxLayout*>(Row{Flex{1, texts}, buttons}.spacing(AppSpace::s16).attachTo(content));
    Column{new AppSectionCard(content)}.attachTo(this);
    setWide(true);
}

void CreateShipmentSubmitPanel::present(const SubmitPanelContent& content) {
    // Relies on the order of the addWidget calls: noInputs is page 0, loading 1, failed 2, waiting
    // 3 and priced 4. A new case needs its page at the same place.
    status_->setCurrentIndex(int(content.quoteCase));
    amount_->setText(content.amount);
    breakdown_->setText(content.breakdown.join(u'\n'));
    breakdown_->setVisible(!content.breakdown.isEmpty());
    // Without an estimate the old text is cleared and the line hidden; an estimate that is present
    // but empty still leaves the line visible.
    estimate_->setText(content.estimate.value_or(QString()));
    estimate_->setVisible(content.estimate.has_value());
    // A button without a callback is disabled: the panel hands the press on only while a submit may start.
    create_->setOnPressed(content.enabled ? std::function<void()>([this] { submit_(false); }) : nullptr);
    addAnother_->setOnPressed(content.enabled ? std::function<void()>([this] { submit_(true); }) : nullptr);
    // The spinner is shown on create_ alone, even when the other button started the submit. `busy`
    // and `enabled` are applied independently, so the caller has to set both.
    create_->setLoading(content.busy);
}

void CreateShipmentSubmitPanel::setWide(bool wide) {
    // Wide: "Save & Add Another" then "Create Shipment" after the texts; narrow: "Create Shipment" on top.
    main_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // BottomToTop puts the first item lowest, so addAnother_ lands under create_. Qt mirrors
    // LeftToRight in a right-to-left layout, so the wide order follows the reading direction
    // without a case of its own.
    buttons_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop);
    create_->setExpand(!wide);
    addAnother_->setExpand(!wide);
    // Equal minimum and maximum pin the wide button at 220. Narrow has to lift both limits, or the
    // width from an earlier wide layout would stay.
    create_->setMinimumWidth(wide ? submitPanelCreateWidth : 0);
    create_->setMaximumWidth(wide ? submitPanelCreateWidth : QWIDGETSIZE_MAX);
}

}  // namespace tarvo
