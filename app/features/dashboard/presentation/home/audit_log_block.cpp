/*
 * Shows the audit log provider's state as one of four contents: an error view, a spinner, nothing,
 * or a card of rows. A change of the provider or of the language runs rebuild(), which replaces
 * the whole content instead of updating it. The card is a title line with a button to the full
 * log, followed by rows made by auditRow(), whose wording comes from the audit text helpers.
 */
#include "features/dashboard/presentation/home/audit_log_block.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/home/audit_log_texts.h"
#include "features/dashboard/presentation/home/dashboard_section_title.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int auditIconSize = 20;
constexpr int auditTileSize = 36;

QWidget* auditRow(const Json& row) {
    const AuditActionLook look = auditActionLook(row);
    // Copied out of the look so that the paint callback can own them; it runs long after this
    // function has returned.
    const quint32 colour = look.colour;
    const QString icon = look.icon;
    auto* mark = new PaintedArea(
        [icon, colour](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, 0.12)));
            p.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
            // The icon is centred by hand: in a 36 pixel tile its corner sits at 18 - 10 = 8,
            // leaving 8 pixels on each side.
            const QSizeF side(auditIconSize, auditIconSize);
            materialIcon(icon, [colour] { return colour; })
                .paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(auditTileSize, auditTileSize));
    auto* title = new ThemedText(u"audit-row-title"_s, [] { return AppType::body(); });
    title->setText(look.label + u" - "_s + auditTableOf(row));
    auto* detail = new ThemedText(u"audit-row-detail"_s, [] { return AppType::secondary(); });
    const auto created = row.is_object() ? row.find("created_at") : row.end();
    // A missing or non-string time becomes an empty text, which leaves the detail line ending in "
    // | ".
    const QString time = row.is_object() && created != row.end() && created->is_string() ? created->get<QString>() : QString();
    detail->setText(readableAuditRecord(row) + u" | "_s + formatAuditTimestamp(time));
    return withKey(Row{mark, Flex{1, Column{title, detail}.spacing(AppSpace::s2)}}.spacing(AppSpace::s12).build(),
                   u"audit-row"_s);
}

}  // namespace

AuditLogBlock::AuditLogBlock(QWidget* parent) : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"audit-log-block"_s);
    // The region must be in place before the watch below, whose callback fills it.
    Column{content_}.attachTo(this);
    watch(auditLogsProvider, [this](const AsyncValue<QList<Json>>&) { rebuild(); });
}

// The texts are fixed in one language when the widgets are built, so a language change needs new
// widgets.
void AuditLogBlock::retranslateUi() { rebuild(); }

void AuditLogBlock::rebuild() {
    const AsyncValue<QList<Json>>& logs = read(auditLogsProvider);
    // Errors are tested before values, so a failed reload shows the error view even if the state
    // still holds earlier rows.
    if (logs.hasError()) {
        // Undoes the collapse that an earlier empty list may have left behind.
        collapseWhenEmpty(this, false);
        auto* error = withKey(new AppErrorView(friendlyErrorMessage(logs.error())), u"audit-log-error"_s);
        error->setTitle(AppErrorView::defaultTitle());
        return content_->setContent(error);
    }
    if (!logs.hasValue()) {
        collapseWhenEmpty(this, false);
        return content_->setContent(withKey(new AppLoadingView, u"audit-log-loading"_s));
    }
    const QList<Json>& rows = logs.value();
    // Runs for both outcomes: an empty list collapses the block, a filled one opens it again.
    collapseWhenEmpty(this, rows.isEmpty());
    if (rows.isEmpty()) return content_->clear();
    // The router is read when the button is pressed, not when it is built.
    auto* all = withKey(new AppButton(
                            trText(u"عرض الكل"_s, u"View All"_s), [this] { read(routerProvider)->go(auditSecurityRoute()); },
                            AppButtonVariant::tertiary),
                        u"audit-log-view-all"_s);
    all->setCompact(true);
    std::vector<LayoutItem> lines{Row{
        Flex{1, dashboardSectionTitle(u"audit-log"_s,
                                      bilingual(u"سجل النشاط (آخر 10 عمليات)"_s, u"Activity Audit Log (Latest 10)"_s),
                                      AppPalette::blue600)},
        Align{Qt::AlignVCenter, all}}};
    // Takes rows from the front without sorting, so "latest" rests on the provider's order. Three
    // rows give three lines, twenty-five give ten.
    for (qsizetype at = 0; at < rows.size() && at < shownRows; ++at) lines.emplace_back(auditRow(rows[at]));
    auto* card = withKey(new CardFrame, u"audit-log"_s);
    Column{std::move(lines)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(card);
    content_->setContent(card);
}

}  // namespace tarvo
