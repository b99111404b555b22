/*
 * Lays out one branch entry as a card of fixed height, from values read once in the constructor.
 * Nothing updates the entry later: the directory screen makes new cards when its list changes. The
 * rows are collected in a vector because the membership row is optional, then moved into the
 * section card. The caller supplies what opening does, and the card passes it on to the button.
 */
#include "features/branches/presentation/directory/branch_directory_card.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// True means the optional holds a value, so the callers below may dereference it.
bool hasEntryText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

BranchDirectoryCard::BranchDirectoryCard(const BranchDirectoryEntry& entry, std::function<void()> open, QWidget* parent)
    : View(parent) {
    setObjectName(u"branch-directory-card-%1"_s.arg(entry.hub.id));
    // This reference is good for the constructor alone. The functions below that run later capture
    // the entry by value, because the caller's entry may be gone by then.
    const Hub& hub = entry.hub;
    std::vector<LayoutItem> names{styledText(u"branch-directory-name"_s, hub.name, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    })};
    // A branch without a code gets no second line, rather than an empty label that would still
    // take up spacing.
    if (hasEntryText(hub.code))
        names.emplace_back(styledText(u"branch-directory-code"_s, *hub.code,
                                      [] { return AppType::caption().withColor(AppPalette::slate500); }));
    auto* state = withKey(new AppStatusChip, u"branch-directory-state"_s);
    state->setColor(entry.isActive ? AppPalette::emerald500 : AppPalette::slate500);
    bindText(state, &AppStatusChip::setLabel, entry.isActive ? bilingual(u"مفعل"_s, u"Active"_s)
                                                             : bilingual(u"غير مفعل"_s, u"Inactive"_s));

    const quint32 grey = AppPalette::slate500;
    // The address is joined on when there is one: city Giza with address 5 Nile St gives "Giza · 5
    // Nile St", and without an address the line is just "Giza".
    const QString place = hasEntryText(hub.address) ? hub.city + u" · "_s + *hub.address : hub.city;
    // Style and text both come from directoryManagerLine, so the amber, heavier look appears
    // exactly when the line is a warning.
    auto* manager = new ThemedText(u"branch-directory-manager"_s, [entry] {
        const DirectoryManagerLine line = directoryManagerLine(entry);
        TextStyle style = AppType::secondary();
        if (line.warning) {
            style.color = AppPalette::amber500;
            style.fontWeight = 600;
        }
        return style;
    });
    bindText(manager, &ThemedText::setText, [entry] { return directoryManagerLine(entry).text; });
    // Read once more for the icon, which takes its shape and tone here: a warning sign in the
    // text's amber, or a blue verified mark.
    const bool warning = directoryManagerLine(entry).warning;
    const quint32 managerTone = warning ? AppPalette::amber500 : AppPalette::blue600;

    std::vector<LayoutItem> rows{
        Row{tintedIconTile(u"storefront"_s, AppPalette::blue600, 40, 0.12), Flex{1, Column{std::move(names)}.spacing(AppSpace::s2)},
            Align{Qt::AlignTop, state}}
            .spacing(AppSpace::s10),
        Row{toneIcon(u"location_on"_s, grey, 16),
            Flex{1, styledText(u"branch-directory-place"_s, place, [] { return AppType::secondary(); })}}
            .spacing(AppSpace::s6),
        Row{toneIcon(warning ? u"warning"_s : u"verified_user"_s, managerTone, 16),
            Flex{1, manager}}
            .spacing(AppSpace::s6)};
    // A user with no membership in this branch gets no chip row at all.
    if (entry.membership) {
        const bool helper = entry.membership->assignmentFunction == BranchAssignmentFunction::helper;
        auto* chip = withKey(new AppStatusChip, u"branch-directory-membership"_s);
        chip->setColor(helper ? AppPalette::sky500 : AppPalette::blue600);
        chip->setDense(true);
        // value_or covers an entry for which directoryMembershipChip has no text; the label is
        // then empty.
        bindText(chip, &AppStatusChip::setLabel, [entry] { return directoryMembershipChip(entry).value_or(QString()); });
        rows.emplace_back(Align{Qt::AlignLeading, chip});
    }
    // Takes up the spare height, so the button sits at the bottom whether or not the card has a
    // code or a membership row.
    rows.emplace_back(Stretch{});
    // An inactive branch gets an empty function in place of `open`, so its button has no action to
    // run.
    auto* button = withKey(new AppButton(QString(), entry.isActive ? std::move(open) : std::function<void()>(),
                                         AppButtonVariant::primary),
                           u"branch-directory-open"_s);
    bindText(button, u"فتح مساحة العمل"_s, u"Open Workspace"_s);
    button->setIcon(materialIcon(u"dashboard"_s, [] { return AppPalette::white; }));
    button->setExpand(true);
    rows.emplace_back(button);
    auto* card = new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s10).build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
    // The screen hands the same constant to its grid layout, so the card and its cell agree in
    // height.
    setFixedHeight(cardHeight);
}

}  // namespace tarvo
