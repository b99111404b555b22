#include "core/widgets/data_table/app_pager.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/text/themed_text.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int pagerChevronSize = 20;  // the chevrons' side
}  // namespace

AppPager::AppPager(Page page, std::function<void()> onPrevious, std::function<void()> onNext, QWidget* parent)
    : View(parent), page_(page) {
    setObjectName(u"app_pager"_s);
    if (page_.totalKnown && page_.total == 0) {
        text_ = new ThemedText(
            u"app_pager_empty"_s, [] { return TarvoFonts::ui({.color = AppColors::textSubOn(), .fontSize = 12}); }, 1,
            this);
        bindText(text_, u"لا توجد نتائج"_s, u"No results found"_s);
        Row{Stretch{}, text_, Stretch{}}.padding(0, AppSpace::s8).spacing(AppSpace::s8).attachTo(this);
        return;
    }
    // The chevrons follow the reading direction: previous points back toward the start.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    previous_ = new GlyphButton(u"app_pager_previous"_s, GlyphButton::chevron(rtl ? Qt::RightArrow : Qt::LeftArrow),
                                pagerChevronSize, this);
    previous_->setEnabled(page_.page >= 1);
    bindToolTip(previous_, u"السابق"_s, u"Previous"_s);
    connect(previous_, &QToolButton::clicked, this, [onPrevious] {
        if (onPrevious) onPrevious();
    });
    text_ = new ThemedText(
        u"app_pager_range"_s,
        [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 600}); }, 1, this);
    next_ = new GlyphButton(u"app_pager_next"_s, GlyphButton::chevron(rtl ? Qt::LeftArrow : Qt::RightArrow),
                            pagerChevronSize, this);
    next_->setEnabled(page_.hasMore);
    bindToolTip(next_, u"التالي"_s, u"Next"_s);
    connect(next_, &QToolButton::clicked, this, [onNext] {
        if (onNext) onNext();
    });
    Row{Stretch{}, previous_, text_, next_, Stretch{}}.padding(0, AppSpace::s8).spacing(AppSpace::s8).attachTo(this);
    retranslateUi();
}

QString AppPager::rangeText(const Page& page) {
    const qint64 first = qint64(page.page) * page.pageSize + 1;
    const qint64 whole = qint64(page.page + 1) * page.pageSize;
    if (!page.totalKnown) return u"%1 – %2"_s.arg(QString::number(first), QString::number(whole));
    const qint64 last = std::clamp<qint64>(whole, 0, page.total);
    return trText(u"%1 – %2 من %3"_s, u"%1 – %2 of %3"_s)
        .arg(QString::number(first), QString::number(last), QString::number(page.total));
}

void AppPager::retranslateUi() {
    if (!page_.totalKnown || page_.total > 0) text_->setText(rangeText(page_));
}

}  // namespace tarvo
