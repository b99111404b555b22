/*
 * Builds the page for a workspace address with an unknown tab. The constructor does all the work:
 * it makes a title, a line that quotes the segment and one or two buttons, then stacks them in a
 * centred column. The buttons leave the page through the router. Neither the id nor the segment is
 * kept in a member; the callbacks carry their own copies.
 */
#include "features/branches/presentation/workspace/branch_tab_not_found_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int tabIconSize = 56;

}  // namespace

// An empty id leaves the directory as the only way on. A given id is used just to build the
// overview route, and whether such a branch exists is not checked here.
BranchTabNotFoundScreen::BranchTabNotFoundScreen(std::optional<qint64> id, QString segment, QWidget* parent)
    : ConsumerView(parent) {
    setObjectName(u"branch-tab-not-found"_s);
    auto* title = new ThemedText(u"branch-tab-not-found-title"_s, [] { return AppType::sectionTitle(); });
    title->setHorizontalAlignment(Qt::AlignHCenter);
    bindText(title, &ThemedText::setText, u"التبويب غير صالح"_s, u"Invalid Tab"_s);
    auto* line = new ThemedText(u"branch-tab-not-found-line"_s, [] { return AppType::secondary(); }, 3);
    line->setHorizontalAlignment(Qt::AlignHCenter);
    // The segment is captured by value because the binding can ask for the line again after the
    // constructor has returned. The callback form is needed since the text is composed, not fixed.
    bindText(line, &ThemedText::setText, [segment] { return branchTabNotFoundLine(segment); });

    // Filled in display order: the overview button, if there is one, comes before the directory
    // button.
    std::vector<LayoutItem> buttons;
    if (id) {
        const qint64 branch = *id;
        // The router is looked up when the button is pressed, not while the page is being built.
        auto* overview = withKey(new AppButton(QString(), [this, branch] {
                                     read(routerProvider)->go(branchWorkspaceRoute(branch, BranchWorkspaceTab::overview));
                                 }, AppButtonVariant::primary),
                                 u"branch-tab-not-found-overview"_s);
        overview->setIcon(materialIcon(u"dashboard"_s, [] { return AppPalette::white; }));
        // bindText hands back the button it was given, so labelling and adding it to the list are
        // one step.
        buttons.emplace_back(bindText(overview, u"نظرة عامة على الفرع"_s, u"Branch Overview"_s));
    }
    auto* directory = withKey(
        new AppButton(QString(), [this] { read(routerProvider)->go(branchDirectoryRoute()); }, AppButtonVariant::secondary),
        u"branch-tab-not-found-directory"_s);
    directory->setIcon(materialIcon(u"arrow_back"_s, [] { return AppColors::textOn(); }));
    buttons.emplace_back(bindText(directory, u"دليل الفروع"_s, u"Branch Directory"_s));

    // The equal stretches above and below share the spare height and keep the block in the
    // vertical middle. The list of buttons is moved into the Wrap, so it must not be used after
    // this statement.
    Column{Stretch{},
           Align{Qt::AlignHCenter, new TintedIconView(materialIcon(u"tab"_s, [] { return AppColors::textSubOn(); }),
                                                      tabIconSize, [] { return AppColors::textSubOn(); })},
           title, line, Align{Qt::AlignHCenter, Wrap{std::move(buttons)}.spacing(AppSpace::s12, AppSpace::s8)},
           Stretch{}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(this);
}

}  // namespace tarvo
