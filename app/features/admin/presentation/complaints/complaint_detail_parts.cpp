/*
 * Builds the separate blocks of a complaint's detail page: header, description, resolution and
 * timeline entries. Each builder takes its data, creates the widgets and returns them without a
 * parent, so the caller has to place them in a layout that takes them over. Nothing is kept
 * between calls, and a changed complaint or language is shown by building the blocks again. Small
 * helpers shared by the builders attach the object names and map statuses and priorities to chip
 * kinds.
 */
#include "features/admin/presentation/complaints/complaint_detail_parts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/complaints/complaint_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int timelineBadgeSize = 32;
constexpr int timelineIconSize = 16;
// The line count given to texts of free length, such as the subject, description and notes, where
// short labels use the default of 1.
constexpr int detailTextLines = 40;

// Maps the status to a chip kind rather than a colour, so the chip itself decides how each kind
// looks. Closed leaves the switch and ends as neutral.
AppStatusKind detailStatusKind(ComplaintStatus status) {
    switch (status) {
    case ComplaintStatus::open: return AppStatusKind::warning;
    case ComplaintStatus::inProgress: return AppStatusKind::info;
    case ComplaintStatus::resolved: return AppStatusKind::success;
    case ComplaintStatus::closed: break;
    }
    return AppStatusKind::neutral;
}

// Priority is a text and not an enum, so a word outside these three, including an empty one, ends
// as neutral. "urgent" and "high" share one kind and differ only by their label.
AppStatusKind detailPriorityKind(const QString& priority) {
    if (priority == u"urgent"_s || priority == u"high"_s) return AppStatusKind::danger;
    if (priority == u"normal"_s) return AppStatusKind::info;
    return AppStatusKind::neutral;
}

AppStatusChip* detailChip(const char* key, const QString& label, AppStatusKind kind) {
    return withKey(new AppStatusChip(label, kind), QString::fromLatin1(key));
}

// The style is a function, so the label can ask for it again. Values taken from the current theme
// belong inside that function, not computed before the call.
ThemedText* detailText(const char* key, const QString& value, std::function<TextStyle()> style, int lines = 1) {
    auto* label = new ThemedText(QString::fromLatin1(key), std::move(style), lines);
    label->setText(value);
    return label;
}

TextStyle detailSubjectStyle() {
    TextStyle style = AppType::sectionTitle();
    style.fontSize = 18;
    return style;
}

TextStyle detailBoldBody() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

}  // namespace

// The tracking chip is added only when the complaint has a number; the other three chips are
// always there and show the value through its translated text.
QWidget* complaintHeaderCard(const ComplaintQueueItem& header) {
    auto* number = detailText("complaint-detail-number", header.shortNumber(), detailBoldBody);
    // Forces left to right so that the short number keeps its order on a right-to-left Arabic
    // page.
    number->setLayoutDirection(Qt::LeftToRight);
    auto* time = detailText("complaint-detail-time", complaintHeaderTime(header.createdAt),
                      [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    auto* subject = detailText("complaint-detail-subject", header.subject, detailSubjectStyle, detailTextLines);
    std::vector<LayoutItem> chips;
    chips.emplace_back(detailChip("complaint-chip-status", complaintStatusChipText(header.status), detailStatusKind(header.status)));
    chips.emplace_back(
        detailChip("complaint-chip-priority", complaintPriorityChipText(header.priority), detailPriorityKind(header.priority)));
    chips.emplace_back(
        detailChip("complaint-chip-category", complaintCategoryChipText(header.category), AppStatusKind::neutral));
    if (header.trackingNumber)
        chips.emplace_back(detailChip("complaint-chip-tracking", *header.trackingNumber, AppStatusKind::info));
    // The stretch pushes the number and the time to opposite ends of the first row, and the chips
    // wrap onto further lines when the card is narrow.
    auto* card = withKey(new AppSectionCard(Column{Row{number, Stretch{}, time}.spacing(AppSpace::s8), subject,
                                                   Wrap{std::move(chips)}.spacing(AppSpace::s8, AppSpace::s8)}
                                                .spacing(AppSpace::s12)
                                                .build()),
                         u"complaint-detail-header"_s);
    return card;
}

QWidget* complaintDescriptionCard(const std::optional<QString>& description) {
    // Only an absent description gets the placeholder; a description that is present is shown as
    // it is, even when empty.
    auto* body = detailText("complaint-detail-description",
                      description ? *description : trText(u"مفيش وصف"_s, u"No description provided"_s),
                      [] { return AppType::body(); }, detailTextLines);
    auto* card = withKey(new AppSectionCard(body), u"complaint-detail-description-card"_s);
    card->setTitle(trText(u"الوصف"_s, u"Description"_s));
    return card;
}

QWidget* complaintResolutionBox(const QString& note) {
    // The panel uses fixed palette colours and not theme ones, so the note below also takes a
    // fixed dark text colour to stay readable on the pale green.
    auto* box = withKey(new FilledBox([] { return FilledBox::Look{AppPalette::emerald50, AppPalette::emerald200, AppRadius::rLarge}; }),
                        u"complaint-resolution"_s);
    TextStyle heading = detailBoldBody();
    heading.color = AppPalette::emerald500;
    // The heading style is captured by value, because the label keeps the function after this one
    // has returned.
    Column{detailText("complaint-resolution-title", trText(u"حل التذكرة"_s, u"Ticket Resolution"_s), [heading] { return heading; }),
           detailText("complaint-resolution-note", note, [] { return AppType::body().withColor(AppPalette::slate800); },
                detailTextLines)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16)
        .attachTo(box);
    return box;
}

// One flag, whether the entry is internal, drives the icon, its colour, the badge fill, the box
// fill and the object name, so a new difference between the two kinds belongs on the same flag.
QWidget* complaintTimelineEntry(const ComplaintInteraction& entry) {
    const bool internal = entry.isInternal();
    // Evaluated once and captured by value below, so the badge keeps these colours for its
    // lifetime.
    const quint32 iconColour = internal ? AppColors::textSubOn() : AppPalette::sky500;
    const quint32 badgeFill = internal ? AppPalette::slate100 : AppPalette::sky50;
    const QIcon icon = materialIcon(internal ? u"lock"_s : u"chat_bubble"_s, [iconColour] { return iconColour; });
    // The painter function runs on every repaint, long after this function has returned, so it
    // holds copies of the fill and the icon and no references.
    auto* badge = new PaintedArea(
        [badgeFill, icon](QPainter& p, const QRectF& area) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // fromRgba keeps the alpha byte of the colour value, which building the colour from
            // plain RGB would ignore.
            p.setBrush(QColor::fromRgba(badgeFill));
            p.drawEllipse(area);
            // Centres the glyph in the badge: in a 32 by 32 area the centre is (16, 16), and
            // taking off half of 16 puts the corner at (8, 8), leaving 8 pixels on each side.
            const QRectF glyph(area.center() - QPointF(timelineIconSize / 2.0, timelineIconSize / 2.0),
                               QSizeF(timelineIconSize, timelineIconSize));
            // QIcon paints into whole pixels, hence the rounding by toRect().
            icon.paint(&p, glyph.toRect());
        },
        QSize(timelineBadgeSize, timelineBadgeSize));
    // The badge's name is what tells an internal entry from an outside one; the texts carry the
    // same names in both.
    badge->setObjectName(internal ? u"complaint-entry-internal"_s : u"complaint-entry-outside"_s);
    auto* box = new FilledBox([internal] {
        return FilledBox::Look{internal ? AppPalette::slate100 : AppPalette::white, AppPalette::slate200, AppRadius::rMedium};
    });
    auto* author = detailText("complaint-entry-author", complaintAuthorText(entry.authorName), detailBoldBody);
    auto* time = detailText("complaint-entry-time", complaintTimelineTime(entry.createdAt),
                      [] { return AppType::caption().withColor(AppPalette::slate500); });
    auto* summary = detailText("complaint-entry-summary", entry.summary, [] { return AppType::body().withColor(AppPalette::slate800); },
                         detailTextLines);
    Column{Row{Flex{1, author}, time}.spacing(AppSpace::s8), summary}.spacing(AppSpace::s6).padding(AppSpace::s12).attachTo(box);
    // The badge stays at the top while the box takes the remaining width, so a long summary does
    // not pull the badge down to its middle.
    return Row{Align{Qt::AlignTop, badge}, Flex{1, box}}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
