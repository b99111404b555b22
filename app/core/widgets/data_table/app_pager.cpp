/*
 * Builds one of three centred rows from the page it is given: a "no results" text, numbered
 * buttons around "Page N", or chevrons around a row range. The choice is made once in the
 * constructor and the stored page never changes afterwards, so showing another page takes a new
 * pager. Text that depends on the language is written by `retranslateUi`, which the two rows with
 * buttons also call at the end of their construction to fill in their text for the first time.
 */
#include "core/widgets/data_table/app_pager.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_colors.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
// The arrows point along the reading direction: back toward the start, onward toward the end.
QString backArrow() { return AppLocaleRegistry::isEn() ? u"arrow_back"_s : u"arrow_forward"_s; }
QString onwardArrow() { return AppLocaleRegistry::isEn() ? u"arrow_forward"_s : u"arrow_back"_s; }
constexpr int pagerChevronSize = 20;  // the chevrons' side
}  // namespace

AppPager::AppPager(Page page, std::function<void()> onPrevious, std::function<void()> onNext, QWidget* parent)
    : View(parent), page_(page) {
    setObjectName(u"app_pager"_s);
    // A total of 0 means an empty list only when the total is known; otherwise 0 is just the
    // field's default. This branch leaves `previous_` and `next_` null, so callers of
    // `previousButton()` and `nextButton()` must allow for null here.
    if (page_.totalKnown && page_.total == 0) {
        text_ = new ThemedText(
            u"app_pager_empty"_s, [] { return TarvoFonts::ui({.color = AppColors::textSubOn(), .fontSize = 12}); }, 1,
            this);
        bindText(text_, u"لا توجد نتائج"_s, u"No results found"_s);
        Row{Stretch{}, text_, Stretch{}}.padding(0, AppSpace::s8).spacing(AppSpace::s8).attachTo(this);
        return;
    }
    if (page_.numbered) {
        // On page 0 the button is handed an empty function instead of `onPrevious`, and "Next"
        // likewise when there are no more pages, so neither can run a callback that would leave
        // the list.
        auto* previous = new AppButton(trText(u"السابق"_s, u"Previous"_s),
                                       page_.page >= 1 ? onPrevious : std::function<void()>(), AppButtonVariant::secondary, this);
        previous->setObjectName(u"app_pager_previous"_s);
        previous->setIcon(materialIcon(backArrow(), [] { return AppColors::textOn(); }));
        auto* next = new AppButton(trText(u"التالي"_s, u"Next"_s), page_.hasMore ? onNext : std::function<void()>(),
                                   AppButtonVariant::secondary, this);
        next->setObjectName(u"app_pager_next"_s);
        next->setIcon(materialIcon(onwardArrow(), [] { return AppColors::textOn(); }));
        previous_ = previous;
        next_ = next;
        text_ = new ThemedText(
            u"app_pager_page"_s, [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700}); },
            1, this);
        Row{Stretch{}, previous_, text_, next_, Stretch{}}.padding(0, AppSpace::s8).spacing(AppSpace::s12).attachTo(this);
        retranslateUi();
        return;
    }
    // The chevrons follow the reading direction: previous points back toward the start.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The glyph is picked from the layout direction while the pager is being built, and nothing
    // here picks it again later.
    auto* previous = new GlyphButton(u"app_pager_previous"_s, GlyphButton::chevron(rtl ? Qt::RightArrow : Qt::LeftArrow),
                                     pagerChevronSize, this);
    previous->setEnabled(page_.page >= 1);
    bindToolTip(previous, u"السابق"_s, u"Previous"_s);
    // The lambda keeps its own copy of the callback. Calling an empty `std::function` throws,
    // hence the test before the call.
    connect(previous, &QToolButton::clicked, this, [onPrevious] {
        if (onPrevious) onPrevious();
    });
    previous_ = previous;
    text_ = new ThemedText(
        u"app_pager_range"_s,
        [] { return TarvoFonts::ui({.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 600}); }, 1, this);
    auto* next = new GlyphButton(u"app_pager_next"_s, GlyphButton::chevron(rtl ? Qt::LeftArrow : Qt::RightArrow),
                                 pagerChevronSize, this);
    next->setEnabled(page_.hasMore);
    bindToolTip(next, u"التالي"_s, u"Next"_s);
    connect(next, &QToolButton::clicked, this, [onNext] {
        if (onNext) onNext();
    });
    next_ = next;
    Row{Stretch{}, previous_, text_, next_, Stretch{}}.padding(0, AppSpace::s8).spacing(AppSpace::s8).attachTo(this);
    retranslateUi();
}

// Works from the page number and size alone, not from the rows loaded. Page 2 of size 20 with a
// total of 45 gives first 41 and whole 60, cut to 45: "41 – 45 of 45". Without a known total the
// same page reads "41 – 60".
QString AppPager::rangeText(const Page& page) {
    // Widened before multiplying, so a high page number times a large page size does not overflow
    // `int`.
    const qint64 first = qint64(page.page) * page.pageSize + 1;
    const qint64 whole = qint64(page.page + 1) * page.pageSize;
    if (!page.totalKnown) return u"%1 – %2"_s.arg(QString::number(first), QString::number(whole));
    const qint64 last = std::clamp<qint64>(whole, 0, page.total);
    // All three values go into one `arg` call, which fills the places in a single pass.
    // `QString::number` ignores the locale, which keeps the digits plain in Arabic too.
    return trText(u"%1 – %2 من %3"_s, u"%1 – %2 of %3"_s)
        .arg(QString::number(first), QString::number(last), QString::number(page.total));
}

void AppPager::retranslateUi() {
    if (page_.numbered) {
        // Pages count from 0 inside and from 1 on screen, so page 0 reads "Page 1".
        text_->setText(trText(u"صفحة "_s, u"Page "_s) + QString::number(page_.page + 1));
        if (auto* previous = qobject_cast<AppButton*>(previous_)) previous->setText(trText(u"السابق"_s, u"Previous"_s));
        if (auto* next = qobject_cast<AppButton*>(next_)) next->setText(trText(u"التالي"_s, u"Next"_s));
        return;
    }
    // With a known total of 0 the range would come out as "1 – 0 of 0", so it is not written over
    // the "no results" text.
    if (!page_.totalKnown || page_.total > 0) text_->setText(rangeText(page_));
}

}  // namespace tarvo
