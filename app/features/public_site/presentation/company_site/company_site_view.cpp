/*
 * Builds a company's whole site page from the PublicCompanySite it holds. rebuild discards the old
 * page_, makes the bar, hero, blocks and footer for the present width, and records the width
 * class. resizeEvent compares against that class and retranslateUi rebuilds for the new language.
 * tracking_, calculator_ and contact_ name the blocks that the buttons scroll to and are null when
 * a block is not on the page. The buttons read them at the press, so a button may be made before
 * its block.
 */
#include "features/public_site/presentation/company_site/company_site_view.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/public_site/presentation/company_site/company_site_blocks.h"
#include "features/public_site/presentation/company_site/company_site_contact.h"
#include "features/public_site/presentation/company_site/company_site_coverage.h"
#include "features/public_site/presentation/company_site/company_site_texts.h"
#include "features/public_site/presentation/company_site/join_merchant_dialog.h"
#include "features/public_site/presentation/widgets/public_tracking_widget.h"
#include "features/public_site/presentation/widgets/shipping_calculator.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QLocale>
#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

constexpr int siteBarLogo = 36;
constexpr int siteScrollMs = 450;
constexpr int siteToolsGap = 20;

// Counts the thresholds reached, so equal results mean the same arrangement: 639 gives 0, 640
// gives 1, 900 gives 2 and 960 gives 3. A new width threshold in this view must be added to the
// list, or crossing it would not trigger a rebuild.
int siteWidthClass(int width) {
    int steps = 0;
    for (int step : {siteNarrowWidth, siteLinksWidth, siteWideWidth})
        if (width >= step) ++steps;
    return steps;
}

}  // namespace

CompanySiteView::CompanySiteView(PublicCompanySite site, QWidget* parent) : ConsumerView(parent), site_(std::move(site)) {
    setObjectName(u"company-site-view"_s);
    // rebuild adds the page to layout(), so the layout has to exist first.
    Column{}.attachTo(this);
    rebuild();
}

QString CompanySiteView::displayName() const {
    // trText serves as the language test here: it returns the code of the interface language,
    // which selects the matching application name.
    return siteDisplayName(site_.brand.appNameFor(QLocale(trText(u"ar"_s, u"en"_s))), site_.brand.name);
}

void CompanySiteView::navigate(const QString& location) {
    // Without a router the press does nothing.
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->go(location);
}

QWidget* CompanySiteView::buildTopBar(int width) {
    auto* bar = withKey(new FilledBox([] {
                            return FilledBox::Look{color_space::withOpacity(AppColors::bg(), 0.92), AppColors::borderColor(), 0};
                        }),
                        u"company-site-bar"_s);
    auto* name = new ThemedText(u"company-site-bar-name"_s, [] {
        TextStyle style = AppType::body();
        style.fontSize = 16;
        style.fontWeight = 700;
        return style;
    });
    name->setText(displayName());
    auto* row = Row{new PublicTenantLogo(site_.brand, siteBarLogo), Flex{1, name}}.spacing(AppSpace::s8).build();
    auto* box = static_cast<QBoxLayout*>(row->layout());
    // Captures by reference, so it may be used only while this method runs. The action passed in
    // is moved into the button and must stand on its own.
    const auto link = [&](const QString& key, const QString& label, std::function<void()> action) {
        auto* button = withKey(new AppButton(label, std::move(action), AppButtonVariant::tertiary), key);
        button->setCompact(true);
        box->addWidget(button);
    };
    if (width >= siteLinksWidth && site_.site.showTracking)
        link(u"company-site-bar-track"_s, trText(u"تتبع شحنة"_s, u"Track"_s), [this] { scrollTo(tracking_); });
    if (width >= siteLinksWidth && site_.site.hasContact())
        link(u"company-site-bar-contact"_s, trText(u"تواصل معنا"_s, u"Contact"_s), [this] { scrollTo(contact_); });
    box->addWidget(new LanguageSwitcherButton);
    const bool narrow = width < siteNarrowWidth;
    auto* signIn = withKey(new AppButton(narrow ? trText(u"دخول"_s, u"Sign in"_s) : trText(u"دخول النظام"_s, u"Sign in"_s),
                                         [this] { navigate(loginRoute()); },
                                         narrow ? AppButtonVariant::secondary : AppButtonVariant::primary),
                           u"company-site-sign-in"_s);
    signIn->setCompact(true);
    if (narrow) signIn->setLook(tonalButtonLook);
    if (!narrow) signIn->setIcon(glyphIcon(AppGlyph::arrowBack, layoutDirection() == Qt::LeftToRight));
    box->addWidget(signIn);
    Column{row}.padding(AppSpace::s16, AppSpace::s8).attachTo(bar);
    return bar;
}

// Sets tracking_ and calculator_ only for the tools the site shows and does not clear them, so
// rebuild resets both beforehand. A null result tells rebuild to add neither a block nor its gap.
QWidget* CompanySiteView::buildTools(int width) {
    if (site_.site.showTracking) tracking_ = withKey(new PublicTrackingWidget, u"company-site-tracking"_s);
    if (site_.site.showCalculator)
        calculator_ = withKey(new ShippingCalculator(site_.brand.code), u"company-site-calculator"_s);
    if (!tracking_ && !calculator_) return nullptr;
    // Side by side needs both tools and a width of at least 960. A single tool takes the full row
    // at any width, and otherwise tracking stands above the calculator.
    if (tracking_ && calculator_ && width >= siteWideWidth)
        return Row{Flex{1, tracking_.data()}, Flex{1, calculator_.data()}}.spacing(siteToolsGap).build();
    std::vector<LayoutItem> stacked;
    for (QWidget* tool : {tracking_.data(), calculator_.data()})
        if (tool) stacked.emplace_back(tool);
    return Column{std::move(stacked)}.spacing(siteToolsGap).build();
}

void CompanySiteView::rebuild() {
    // The animation is a child of this view, not of the page, and would outlive the scroll bar it
    // moves. Its target was also computed for the old arrangement.
    if (scrolling_) scrolling_->stop();
    delete page_;
    tracking_ = nullptr;
    calculator_ = nullptr;
    contact_ = nullptr;
    // A child widget that has not been laid out yet may be only 100 wide, so the blocks are built
    // for at least 320. Both widths fall in class 0, so the raised value does not make resizeEvent
    // see a change.
    const int width = std::max(this->width(), 320);
    const QString name = displayName();
    const CompanySiteContent& content = site_.site;
    SiteHeroActions actions;
    // The block does not exist yet at this point. The action captures this and reads tracking_ at
    // the press, when it has been set.
    if (content.showTracking) actions.track = [this] { scrollTo(tracking_); };
    if (content.showCalculator) actions.estimate = [this] { scrollTo(calculator_); };
    if (content.showJoin) actions.join = [this] { openJoin(); };

    std::vector<LayoutItem> blocks;
    // The gap is added together with its block, so a part the site lacks leaves no double space.
    const auto add = [&blocks](QWidget* block) {
        blocks.emplace_back(Space{AppSpace::s24});
        blocks.emplace_back(block);
    };
    if (QWidget* tools = buildTools(width)) add(tools);
    // Three columns from 960, two from 640 to 959, one below 640.
    if (!content.services.isEmpty())
        add(siteServicesSection(content.services, name, width >= siteWideWidth ? 3 : width < siteNarrowWidth ? 1 : 2));
    // The flag alone is not enough: with no zones the section would be a title over an empty row.
    if (content.showCoverage && !site_.zones.isEmpty()) add(new CompanySiteCoverage(site_.zones));
    if (content.about || !content.highlights.isEmpty()) add(siteAboutSection(name, content.about, content.highlights));
    if (content.showJoin) add(siteJoinBanner(name, [this] { openJoin(); }));
    if (content.hasContact()) {
        contact_ = siteContactSection(content);
        add(contact_);
    }
    blocks.emplace_back(Space{AppSpace::s32});
    const int year = read(clockProvider)().date().year();
    // Hero and footer stay outside siteConstrained, so that only the blocks between them are held
    // to the content width.
    auto* column = Column{siteHero(site_, name, actions, width),
                          siteConstrained(Column{std::move(blocks)}.build(), width),
                          siteFooter(name, year, [this](const QString& location) { navigate(location); }, width),
                          Stretch{}}
                       .build();
    body_ = withKey(new AppPageBody(column, AppPageBody::fullWidth), u"company-site-body"_s);
    // The bar sits beside the scrolling body, not in it, and so stays in view while the page
    // scrolls.
    page_ = Column{buildTopBar(width), Flex{1, body_}}.build();
    layout()->addWidget(page_);
    // Taken from the same width the blocks were built with, so that the next resize is compared
    // with what is really on the page.
    widthClass_ = siteWidthClass(width);
}

void CompanySiteView::scrollTo(QWidget* block) {
    // mapTo below needs the scrolled widget to be an ancestor of the block. The test also covers a
    // null block, which is what a button passes when its block is not on the page.
    if (!block || !body_ || !body_->widget() || !body_->widget()->isAncestorOf(block)) return;
    QScrollBar* bar = body_->verticalScrollBar();
    const int top = block->mapTo(body_->widget(), QPoint(0, 0)).y();
    const int bottomAligned = top + block->height() - body_->viewport()->height();
    // With a top of 1000, a height of 400 and a viewport of 800, bottomAligned is 600 and the
    // target 980, which leaves 20 px above the block. A block taller than the viewport moves the
    // other way: at a height of 1000 the target is 1010. The clamp matters near the end of the
    // page, where the bar cannot go that far.
    const int target = std::clamp(top + qRound((bottomAligned - top) * 0.05), bar->minimum(), bar->maximum());
    // Two running animations would both set the bar's value and pull it back and forth.
    if (scrolling_) scrolling_->stop();
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(siteScrollMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    scrolling_ = animation;
    // The animation deletes itself once it stops. scrolling_ is a QPointer and turns null with it,
    // so the later checks never meet a dead object.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CompanySiteView::openJoin() {
    // Host and name are read at the press, so the dialog gets the name for the language then in
    // force.
    launch(openJoinMerchantDialog(this, read(companySiteHostProvider).value_or(QString()), displayName()),
           "Opening the join-merchant dialog");
}

void CompanySiteView::retranslateUi() {
    // Before the constructor's first rebuild there is no page to translate.
    if (page_) rebuild();
}

void CompanySiteView::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // Only a change of class rebuilds: going from 700 to 800 leaves the widgets to their layouts,
    // going from 800 to 900 replaces them. A rebuild makes new widgets, so an expanded list of
    // delivery areas is collapsed again.
    if (siteWidthClass(width()) != widthClass_) rebuild();
}

}  // namespace tarvo
