/*
 * Builds the access log tab: a lazy list of event cards fed by userAccessLogsProvider. When data
 * arrives, AsyncValueView calls `show`, which puts the rows into the tab's model; the list then
 * creates cards and fills each through setRow. A card holds no row when constructed and may be
 * filled repeatedly, so whatever depends on the row belongs in setRow or must be read later from
 * the card's fields. Each card keeps a copy of its row to make its texts again after a language
 * switch.
 */
#include "features/admin/presentation/audit/access_log_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/audit/audit_texts.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

// The icon is half the badge's size, which leaves 10 on each side when it is centred.
constexpr int badgeSize = 40;
constexpr int badgeIconSize = 20;
constexpr qreal badgeTint = 0.12;

// One access event: a round badge in the type's colour, the type, the user with the address and browser,
// and the time.
class AccessCard : public View {
public:
    AccessCard() {
        // The painter reads `type_` at paint time through `this`, so one PaintedArea serves
        // whichever row the card shows.
        badge_ = new PaintedArea(
            [this](QPainter& p, const QRectF& box) {
                const quint32 colour = accessColor(type_);
                // Without this the disc would get an outline in the painter's current pen.
                p.setPen(Qt::NoPen);
                // The disc is a faint wash of the same colour as the icon, so both change together
                // with the event type.
                p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, badgeTint)));
                p.drawEllipse(box);
                paintTintedIcon(p, materialIcon(accessIcon(type_), [colour] { return colour; }), box, badgeIconSize,
                                colour);
            },
            QSize(badgeSize, badgeSize));
        title_ = new ThemedText(u"access-title"_s, [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontWeight = 700;
            return style;
        });
        subtitle_ = new ThemedText(
            u"access-subtitle"_s, [] { return AppType::secondary(); }, 4);
        time_ = new ThemedText(u"access-time"_s, [] { return AppType::caption(); });
        auto* card = new AppSectionCard(Row{Align{Qt::AlignTop, badge_}, Flex{1, Column{title_, subtitle_}.spacing(AppSpace::s2)},
                                            Align{Qt::AlignTop, time_}}
                                            .spacing(AppSpace::s12)
                                            .padding(AppSpace::s12, AppSpace::s10)
                                            .build());
        card->setContentPadding(QMargins(AppSpace::s4, AppSpace::s4, AppSpace::s4, AppSpace::s4));
        Column{card}.attachTo(this);
    }

    // Fills the card from one row and replaces what the previous row left. On a language switch it
    // is called with the card's own `row_`, so the first assignment is then to itself.
    void setRow(const Json& row) {
        row_ = row;
        bound_ = true;
        // Set before the label and the badge, since both are derived from it.
        type_ = accessEventType(row);
        title_->setText(accessLabel(type_));
        subtitle_->setText(accessSubtitle(row));
        time_->setText(auditDate(presentField(row, "created_at")));
        // The texts are replaced through their setters, but the badge only reads `type_` when it
        // paints, so it has to be asked to repaint.
        badge_->update();
    }

protected:
    // Its texts are made from the row, so a language switch makes them again.
    void retranslateUi() override {
        // A card that has not been given a row yet has nothing to translate; without the check it
        // would show texts made from an empty row.
        if (bound_) setRow(row_);
    }

private:
    Json row_;
    bool bound_ = false;
    QString type_;
    PaintedArea* badge_;
    ThemedText* title_;
    ThemedText* subtitle_;
    ThemedText* time_;
};

}  // namespace

AccessLogTab::AccessLogTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"access-log-tab"_s);
    list_ = withKey(new LazyList, u"access-log-list"_s);
    list_->setSpacing(AppSpace::s10);
    // The list works on the tab's own `rows_`, so the provider's callback below only has to update
    // that model.
    list_->setModel(&rows_);
    // The first function makes an empty card, the second fills it with the row at the given place.
    // The row is looked up at that moment, so the card gets the model's current data.
    list_->setRows<AccessCard>([] { return new AccessCard; },
                               [this](AccessCard& card, int row) { card.setRow(rows_.at(row)); });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth), u"access-log-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    // `show` receives the loaded rows, and `isEmpty` decides when the empty message stands in for
    // the list. The messages are passed as bilingual pairs, not as a text already chosen for one
    // language.
    Column{new AsyncValueView(
               userAccessLogsProvider, body,
               {.show = [this](const QList<Json>& rows) { rows_.updateItems(rows); },
                .isEmpty = [](const QList<Json>& rows) { return rows.isEmpty(); },
                .empty = {.title = bilingual(u"مفيش مرات دخول متسجلة"_s, u"No recorded sign-ins"_s)},
                .loading = bilingual(u"جاري تحميل سجل الدخول"_s, u"Loading the sign-in log"_s),
                .errorPrefix = bilingual(u"مقدرناش نحمل سجل الدخول: "_s, u"Could not load the sign-in log: "_s)},
               nullptr, container())}
        .attachTo(this);
}

}  // namespace tarvo
