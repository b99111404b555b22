/*
 * Builds the strip below the shipment table: the range text takes the spare width, followed by the
 * previous button, a spinner while a page loads, and the next button, all inside a section card.
 * The page numbers are a snapshot copied at construction and nothing here changes them, so another
 * page or loading state needs a new footer. Afterwards the stored page serves the range text
 * alone, which is written again when the interface language changes.
 */
#include "features/shipment_management/presentation/list/shipment_pagination_footer.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int footerSpinnerSide = 18;
constexpr qreal footerSpinnerStroke = 2;

TextStyle footerRangeStyle() {
    TextStyle style = AppType::label();
    style.fontSize = 13;
    style.fontWeight = 700;
    return style;
}

}  // namespace

ShipmentPaginationFooter::ShipmentPaginationFooter(Page page, std::function<void()> onPrevious,
                                                   std::function<void()> onNext, QWidget* parent)
    : View(parent), page_(page) {
    range_ = new ThemedText(u"shipments-footer-range"_s, footerRangeStyle, 2);
    // The callback is handed over only when there is an earlier page and nothing is loading;
    // otherwise the button gets a null one, so repeated presses cannot ask for further pages
    // during a load.
    previous_ = bindText(withKey(new AppButton({}, page.hasPrevious && !page.loading ? std::move(onPrevious) : nullptr,
                                               AppButtonVariant::secondary),
                                 u"shipments-footer-previous"_s),
                         u"السابق"_s, u"Previous"_s);
    next_ = bindText(withKey(new AppButton({}, page.hasMore && !page.loading ? std::move(onNext) : nullptr,
                                           AppButtonVariant::secondary),
                             u"shipments-footer-next"_s),
                     u"التالي"_s, u"Next"_s);
    QWidget* spinner = nullptr;
    if (page.loading) {
        spinner = withKey(new ProgressSpinner(footerSpinnerSide, footerSpinnerStroke, AppPalette::blue600),
                          u"shipments-footer-loading"_s);
    }
    auto* inner = new QWidget;
    std::vector<LayoutItem> items{Flex{1, range_}, previous_};
    if (spinner) items.push_back(spinner);
    items.push_back(next_);
    Row{std::move(items)}.spacing(AppSpace::s8).attachTo(inner);
    Column{new AppSectionCard(inner)}.attachTo(this);
    // Sets the first range text, so it has to come after range_ is created.
    retranslateUi();
}

QString ShipmentPaginationFooter::rangeText(const Page& page) {
    // Offset 50 with 50 rows shown gives 51 to 100. With a total of 0 the start is 0, because
    // offset + 1 would claim a first row that does not exist.
    const int start = page.total == 0 ? 0 : page.offset + 1;
    const int end = page.offset + page.shown;
    return trText(u"عرض "_s, u"Showing "_s) + QString::number(start) + u"–"_s + QString::number(end) +
           trText(u" من "_s, u" of "_s) + QString::number(page.total) + trText(u" شحنة"_s, u" shipments"_s);
}

void ShipmentPaginationFooter::retranslateUi() { range_->setText(rangeText(page_)); }

}  // namespace tarvo
