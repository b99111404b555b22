/*
 * Shows a searchable list of merchants with the selected one marked. The setters and the search
 * field each change one input and then run showList, which filters the merchants, turns them into
 * tile items, hands these to the shown_ model and picks the page to display. The lazy list binds
 * its reusable tiles from that model. A tap only reports the merchant through onSelect_; the mark
 * moves when the owner answers with setSelection.
 */
#include "features/admin/presentation/pricing/merchant_pricing_sidebar.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Indexes into the page stack, which must match the order of the addWidget calls in the sidebar's
// constructor.
constexpr int loadingPage = 0;
constexpr int emptyPage = 1;
constexpr int listPage = 2;
constexpr quint32 accentBlue = AppPalette::blue600;
constexpr qreal selectedTint = 0.08;

// One merchant: the name (bold when selected) over the phone, and the rule count on the selected tile.
class MerchantTile : public View {
public:
    // The closures read item_ when they run, so a tile that is bound to another row reports that
    // row's merchant on a tap and takes its weight from that row's mark.
    explicit MerchantTile(std::function<void(const PricingMerchant&)> onSelect) {
        name_ = new ThemedText(u"merchant-tile-name"_s, [this] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontWeight = item_.selected ? 800 : 500;
            return style;
        });
        phone_ = new ThemedText(u"merchant-tile-phone"_s, [] { return AppType::caption(); });
        count_ = withKey(new AppStatusChip(QString(), AppStatusKind::success), u"merchant-tile-count"_s);
        count_->setDense(true);
        Row{Flex{1, Column{name_, phone_}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, count_}}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s12, AppSpace::s10)
            .attachTo(this);
        tapToOpen(this, [this, onSelect = std::move(onSelect)] { onSelect(item_.merchant); });
    }

    void setItem(const MerchantTileItem& item) {
        // Comes first, because the name's style and paintEvent both read the mark from item_.
        item_ = item;
        setObjectName(u"merchant-tile-"_s + item.merchant.id);
        name_->setText(item.merchant.displayName());
        phone_->setText(item.merchant.phone);
        phone_->setVisible(!item.merchant.phone.isEmpty());
        count_->setLabel(QString::number(item.ruleCount));
        // A selected merchant without rules gets no chip rather than one reading "0".
        count_->setVisible(item.selected && item.ruleCount > 0);
        setAccessibleName(item.merchant.displayName());
        // The frame and fill depend on the mark, which may have changed while the texts stayed the
        // same, so the repaint is asked for here.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A one-pixel pen is centred on its path, so the box is drawn in by half a pixel to keep
        // the line whole. In a tile 200 wide the sides run at 0.5 and 199.5, and the pen covers 0
        // to 1 and 199 to 200.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (item_.selected) {
            p.setPen(QPen(QColor::fromRgba(accentBlue), 1));
            p.setBrush(QColor::fromRgba(color_space::withOpacity(accentBlue, selectedTint)));
        } else {
            p.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
            p.setBrush(QColor::fromRgba(AppColors::cardSurface()));
        }
        p.drawRoundedRect(box, AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    MerchantTileItem item_;
    ThemedText* name_;
    ThemedText* phone_;
    AppStatusChip* count_;
};

}  // namespace

// shown_ is given the merchant's id as the identity of an item, so ids should be unique within the
// list.
MerchantPricingSidebar::MerchantPricingSidebar(std::function<void(const PricingMerchant&)> onSelect, QWidget* parent)
    : View(parent),
      onSelect_(std::move(onSelect)),
      shown_([](const MerchantTileItem& item) { return item.merchant.id; }) {
    setObjectName(u"merchant-pricing-sidebar"_s);
    search_ = withKey(new QLineEdit, u"merchant-pricing-search"_s);
    bindText(search_, u"ابحث عن تاجر..."_s, u"Search merchant..."_s);
    search_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    search_->setClearButtonEnabled(true);
    // textChanged also fires for the clear button and for text set by code, so the list follows
    // these too. showList uses pages_, which is made further down, so the search text must not
    // change before the constructor is done.
    connect(search_, &QLineEdit::textChanged, this, [this] { showList(); });

    auto* loading = withKey(new AppLoadingView, u"merchant-pricing-merchants-loading"_s);
    bindText(loading, &AppLoadingView::setMessage, u"جاري تحميل التجار"_s, u"Loading merchants"_s);
    empty_ = withKey(new AppEmptyView(QString(), materialIcon(u"storefront"_s, [] { return AppColors::textSubOn(); })),
                     u"merchant-pricing-no-merchants"_s);
    bindText(empty_, &AppEmptyView::setTitle, u"مفيش تجار"_s, u"No merchants found"_s);
    list_ = withKey(new LazyList, u"merchant-pricing-merchants"_s);
    list_->setSpacing(AppSpace::s8);
    list_->setModel(&shown_);
    // The first function makes a blank tile and the second fills it for a row. Tiles are reused,
    // so whatever depends on the merchant belongs in setItem, not in the making.
    list_->setRows<MerchantTile>([this] { return new MerchantTile([this](const PricingMerchant& m) { onSelect_(m); }); },
                                 [this](MerchantTile& tile, int row) { tile.setItem(shown_.at(row)); });
    // The stretch below the list takes the spare height, so a few tiles stay at the top.
    auto* scroll = withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth),
                           u"merchant-pricing-merchants-scroll"_s);
    scroll->setContentPadding(QMargins(0, 0, 0, AppSpace::s12));
    pages_ = new QStackedWidget;
    pages_->addWidget(loading);
    pages_->addWidget(empty_);
    pages_->addWidget(scroll);
    Column{search_, Flex{1, pages_}}.spacing(AppSpace::s12).padding(AppSpace::s12).attachTo(this);
    // Picks the first page: with no merchants and loading_ still false, that is the empty view.
    showList();
}

void MerchantPricingSidebar::setMerchants(QList<PricingMerchant> merchants) {
    merchants_ = std::move(merchants);
    showList();
}

void MerchantPricingSidebar::setLoading(bool loading) {
    loading_ = loading;
    showList();
}

// Without an id no tile is marked and the count is not shown. The selection is kept even when its
// merchant is filtered out or not yet set, so the setters may be called in either order.
void MerchantPricingSidebar::setSelection(std::optional<QString> merchantId, int ruleCount) {
    selected_ = std::move(merchantId);
    ruleCount_ = ruleCount;
    showList();
}

QList<PricingMerchant> MerchantPricingSidebar::shownMerchants() const {
    QList<PricingMerchant> merchants;
    for (const MerchantTileItem& item : shown_.items()) merchants << item.merchant;
    return merchants;
}

void MerchantPricingSidebar::showList() {
    const QList<PricingMerchant> found = filterPricingMerchants(merchants_, search_->text());
    QList<MerchantTileItem> items;
    items.reserve(found.size());
    for (const PricingMerchant& merchant : found) {
        const bool selected = selected_ && merchant.id == *selected_;
        // The count goes to the selected item alone, so a new count leaves the other items equal
        // to what they were and their tiles need no new binding.
        items.append({merchant, selected, selected ? ruleCount_ : 0});
    }
    shown_.updateItems(std::move(items));
    // Tests the full list, not the filtered one. With five merchants loaded and a search that
    // matches none, the empty view shows even during a reload, and a reload does not hide
    // merchants already listed.
    if (loading_ && merchants_.isEmpty())
        pages_->setCurrentIndex(loadingPage);
    else
        pages_->setCurrentIndex(shown_.count() == 0 ? emptyPage : listPage);
}

}  // namespace tarvo
