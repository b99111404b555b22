/*
 * Shows one company of the grid as an outlined card of fixed height and offers its actions. The
 * widgets are built once; setCompany then stores a company and refills them, so the stored copy is
 * the single source for texts, border and actions. Texts that depend on the language are set in
 * showTexts, which runs for a new company and again on a language change. Taps and menu entries
 * lead out through the callbacks given at construction, and an unset callback makes its action do
 * nothing.
 */
#include "features/platform/presentation/companies/company_card.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/localization/app_localization_context.h"
#include "core/models/brand_config.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/presentation/companies/company_logo_tile.h"
#include "features/platform/presentation/companies/company_status_rules.h"
#include "framework/view/layout_builder.h"
#include "framework/view/pop_up_below.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

constexpr qreal companyNameSize = 18;
constexpr int companyNameWeight = 800;

// The chip starts without a label; setCompany and showTexts supply it later.
AppStatusChip* companyChip(const QString& key, AppStatusKind kind) {
    auto* chip = withKey(new AppStatusChip(QString(), kind), key);
    chip->setDense(true);
    return chip;
}

}  // namespace

// Builds the widgets without company data, so a new card shows nothing useful until setCompany has
// run.
CompanyCard::CompanyCard(CompanyCardActions actions, QWidget* parent)
    : View(parent),
      actions_(std::move(actions)),
      logo_(withKey(new CompanyLogoTile, u"company-card-logo"_s)),
      name_(new ThemedText(u"company-card-name"_s, [] {
          TextStyle style = AppType::cardTitle();
          style.fontSize = companyNameSize;
          style.fontWeight = companyNameWeight;
          return style;
      })),
      code_(new ThemedText(u"company-card-code"_s, [] {
          TextStyle style = AppType::secondary();
          style.fontWeight = QFont::Bold;
          return style;
      })),
      menuButton_(withKey(new AppIconButton(materialIcon(u"more_vert"_s, [] { return AppColors::textSubOn(); }),
                                            QString(), [this] { openActions(); }),
                          u"company-card-menu"_s)),
      status_(companyChip(u"company-card-status"_s, AppStatusKind::success)),
      region_(companyChip(u"company-card-region"_s, AppStatusKind::info)),
      noAdmin_(companyChip(u"company-card-no-admin"_s, AppStatusKind::danger)),
      linehaul_(companyChip(u"company-card-linehaul"_s, AppStatusKind::info)) {
    // The order of these keys must match the counts and labels in showTexts, which pairs them by
    // index: 0 staff, 1 branches, 2 couriers, 3 shipments.
    for (const char* key : {"company-card-staff", "company-card-branches", "company-card-couriers", "company-card-shipments"})
        counters_ << companyChip(QString::fromLatin1(key), AppStatusKind::info);
    setFixedHeight(cardHeight);
    // company_ is read at the moment of the tap, so a reused card opens the company it shows then,
    // not the one it was first given.
    tapToOpen(this, [this] {
        if (actions_.open) actions_.open(company_);
    });
    // The stretch between the two chip rows takes the spare height of the fixed-size card, which
    // keeps the counters at the bottom however many status chips are visible.
    Column{Row{Align{Qt::AlignTop, logo_}, Flex{1, Column{name_, code_}.spacing(AppSpace::s4)},
               Align{Qt::AlignTop, menuButton_}}
               .spacing(AppSpace::s12),
           Wrap{status_, region_, noAdmin_, linehaul_}.spacing(AppSpace::s8, AppSpace::s8), Stretch{},
           Wrap{counters_[0], counters_[1], counters_[2], counters_[3]}.spacing(AppSpace::s8, AppSpace::s8)}
        .padding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16))
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// Stores the company first, because showTexts and borderColor read company_ and not the argument.
// Every optional chip is set visible or hidden on each call; setting it only one way would leave
// the previous company's state on a reused card.
void CompanyCard::setCompany(const PlatformCompanySummary& company) {
    company_ = company;
    setObjectName(u"company-card-"_s + company_.companyId);
    logo_->setLogo(company_.logoUrl.value_or(QString()), BrandConfig::defaultPrimary);
    name_->setText(company_.name);
    code_->setText(company_.code);
    status_->setKind(companyStatusKind(company_.companyStatus));
    // The region comes from a cache looked up by id and code, not from the summary. Without an
    // entry the chip is hidden, and its old label stays unseen until a later company has a region.
    const std::optional<CachedCompanyRegion> region = platformCachedRegionOf(company_.companyId, company_.code);
    region_->setVisible(region.has_value());
    if (region) region_->setLabel(region->countryCode + u" · "_s + region->currencyCode);
    noAdmin_->setVisible(!company_.hasActiveAdmin);
    linehaul_->setVisible(company_.linehaulSacks);
    showTexts();
    // The border colour is read only while painting, so a change of status needs a repaint even
    // when no text changed.
    update();
}

// Depends on nothing but company_ and the current language, so it can be repeated at any time
// without a new setCompany. The region label is left out because it consists of codes that no
// language changes.
void CompanyCard::showTexts() {
    status_->setLabel(companyStatusLabel(company_.companyStatus));
    noAdmin_->setLabel(trText(u"مفيش مسؤول متفعل"_s, u"No Active Admin"_s));
    linehaul_->setLabel(trText(u"نقل الشكاير"_s, u"Line-haul sacks"_s));
    const qint64 counts[] = {company_.activeUsers, company_.branches, company_.couriers, company_.shipments30d};
    const QString labels[] = {trText(u"موظفين: "_s, u"Staff: "_s), trText(u"فروع: "_s, u"Branches: "_s),
                              trText(u"مناديب: "_s, u"Couriers: "_s), trText(u"شحنات 30 يوم: "_s, u"30d Shipments: "_s)};
    // Both arrays and counters_ must keep the same length and order. For example, with 12 active
    // users in English, index 0 reads "Staff: 12".
    for (int i = 0; i < 4; ++i) counters_[i]->setLabel(labels[i] + QString::number(counts[i]));
    menuButton_->setToolTip(trText(u"إجراءات"_s, u"Actions"_s));
    // The company's name is part of the accessible name, so that the menu buttons of several cards
    // can be told apart.
    menuButton_->setAccessibleName(trText(u"إجراءات "_s, u"Actions "_s) + company_.name);
    setAccessibleName(company_.name);
}

quint32 CompanyCard::borderColor() const {
    return companyStatusIsActive(company_.companyStatus) ? AppColors::borderColor() : themeInForce().scheme.error;
}

QMenu* CompanyCard::openActions() {
    auto* menu = withKey(new QMenu(this), u"company-card-actions"_s);
    // The menu deletes itself on closing, so a caller must not keep the returned pointer beyond
    // that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(u"QMenu::item { min-height: 48px; padding: 0 16px; }"_s);
    // The entries capture this copy instead of reading company_, so they act on the company the
    // menu was opened for even if the card is given another one while the menu is open.
    const PlatformCompanySummary company = company_;
    QAction* edit = menu->addAction(materialIcon(u"edit"_s, [] { return AppColors::textOn(); }),
                                    trText(u"تعديل بيانات الشركة"_s, u"Edit Company"_s));
    edit->setObjectName(u"edit"_s);
    connect(edit, &QAction::triggered, this, [this, company] {
        if (actions_.edit) actions_.edit(company);
    });
    QAction* site = menu->addAction(materialIcon(u"language"_s, [] { return AppColors::textOn(); }),
                                    trText(u"موقع الشركة"_s, u"Company Site"_s));
    site->setObjectName(u"site"_s);
    connect(site, &QAction::triggered, this, [this, company] {
        if (actions_.site) actions_.site(company);
    });
    // The entries offered depend on the current status. Each carries the status it would set as
    // its object name and passes the same value to statusChange.
    for (const CompanyStatusAction& action : companyStatusActions(company_.companyStatus)) {
        QAction* entry = menu->addAction(action.menuLabel);
        entry->setObjectName(action.status);
        const QString status = action.status;
        connect(entry, &QAction::triggered, this, [this, company, status] {
            if (actions_.statusChange) actions_.statusChange(company, status);
        });
    }
    popUpBelow(menu, menuButton_);
    return menu;
}

// Asks for the colour on each paint, so the border follows both the company's status and the
// theme.
void CompanyCard::paintEvent(QPaintEvent*) {
    paintOutlinedCard(*this, AppRadius::rLarge, borderColor());
}

void CompanyCard::retranslateUi() { showTexts(); }

}  // namespace tarvo
