/*
 * Draws one inbound request as a framed column of texts that is built once and filled again by
 * setRequest. The constructor makes the widgets without content; binding stores a copy of the
 * request, from which a change of language fills the same widgets again. The parts that a request
 * may lack are emptied and collapsed at each binding, so nothing of the previous request stays
 * behind.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_card.h"

#include "core/theme/app_space.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal merchantInboundTitleSize = 16;

// The shared bold style with its size set to 16; the title is handed this function and not a
// finished style.
TextStyle merchantInboundTitleStyle() {
    TextStyle style = fulfillmentBoldStyle();
    style.fontSize = merchantInboundTitleSize;
    return style;
}

}  // namespace

MerchantInboundCard::MerchantInboundCard(QWidget* parent)
    : View(parent),
      title_(fulfillmentLine(u"merchant-inbound-title"_s, &merchantInboundTitleStyle, 1)),
      status_(withKey(new AppStatusChip, u"merchant-inbound-status"_s)),
      requestedOn_(fulfillmentLine(u"merchant-inbound-requested"_s, &fulfillmentSecondaryStyle)),
      expectedOn_(fulfillmentLine(u"merchant-inbound-expected"_s, &fulfillmentSecondaryStyle)),
      lines_(fulfillmentLine(u"merchant-inbound-lines"_s, &fulfillmentSecondaryStyle)) {
    status_->setDense(true);
    auto* frame = new CardFrame;
    // The title takes the width the chip leaves, which keeps the chip at the row's end.
    Column{Row{Flex{1, title_}, Align{Qt::AlignVCenter, status_}}.spacing(AppSpace::s8), requestedOn_, expectedOn_, lines_}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s16)
        .attachTo(frame);
    Column{frame}.attachTo(this);
}

// Passes the stored request to its own setter, so the parameter there is request_ itself:
// setRequest must not clear the member before it has read the parameter.
void MerchantInboundCard::retranslateUi() { setRequest(request_); }

void MerchantInboundCard::setRequest(const FulfillmentInboundRequest& request) {
    request_ = request;
    setObjectName(u"merchant-inbound-"_s + request.id);
    title_->setText(fulfillmentRequestTitle(request.id));
    const FulfillmentChip chip = inboundStatusChip(request.status);
    status_->setLabel(chip.label);
    status_->setKind(chip.kind);
    requestedOn_->setText(inboundRequestedOnText(request.createdAt));
    expectedOn_->setText(request.expectedDate ? inboundExpectedOnText(*request.expectedDate) : QString());
    collapseWhenEmpty(expectedOn_, !request.expectedDate);
    lines_->setText(request.items ? inboundLineCountText(request.items->size()) : QString());
    // A missing list hides the line, while a list that is present but empty still shows a count of
    // 0. The count is of entries, not of units.
    collapseWhenEmpty(lines_, !request.items);
    // Read back from the title just set, so this has to stay after the title's setText.
    setAccessibleName(title_->text() + u" · "_s + chip.label);
}

}  // namespace tarvo
