/*
 * Ties four check boxes to four flags in the editor's fields, in both directions. sectionSwitch
 * builds a tile, writes a user's change straight into the flag and records the pair in switches_.
 * showSwitches goes the other way and brings the boxes up to date after the flags were changed
 * elsewhere. The flags are held by address, so the fields object must outlive the tab and stay
 * where it is.
 */
#include "features/company_site/presentation/widgets/site_sections_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

// The flag is taken by reference and its address is kept, so a local or temporary bool must not be
// passed.
QWidget* SiteSectionsTab::sectionSwitch(const QString& key, bool& on, const QString& titleAr, const QString& titleEn,
                       const QString& noteAr, const QString& noteEn) {
    auto* tile = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 12}; }),
                         key);
    auto* toggle = withKey(new QCheckBox, key + u"-switch"_s);
    // Set before the connection is made, so the starting value is not written back to the flag.
    toggle->setChecked(on);
    bindText(toggle, titleAr, titleEn);
    // The check box is also the context object, so the connection ends with it.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, [&on](bool checked) { on = checked; });
    // A switch missing from this list would still write its flag but would not be refreshed by
    // showSwitches.
    switches_.append({toggle, &on});
    auto* note = bindText(new ThemedText(key + u"-note"_s, [] { return AppType::secondary(); }, 3), &ThemedText::setText,
                          noteAr, noteEn);
    Column{toggle, note}.spacing(AppSpace::s4).padding(AppSpace::s12).attachTo(tile);
    return tile;
}

SiteSectionsTab::SiteSectionsTab(CompanySiteEditorFields& fields, QWidget* parent) : View(parent) {
    setObjectName(u"company-site-sections-tab"_s);
    Column{sectionSwitch(u"site-show-tracking"_s, fields.showTracking, u"تتبع الشحنات"_s, u"Shipment tracking"_s,
                             u"العميل بيتابع شحنات شركتك بس برقم البوليصة."_s,
                             u"Customers track your company’s shipments only."_s),
               sectionSwitch(u"site-show-calculator"_s, fields.showCalculator, u"حاسبة تكلفة الشحن"_s,
                             u"Shipping cost calculator"_s, u"بتعرض سعر تقريبي حسب أسعار المناطق والوزن اللي عندك."_s,
                             u"Shows an estimate from your zone prices and weight tariff."_s),
               sectionSwitch(u"site-show-coverage"_s, fields.showCoverage, u"مناطق التوصيل"_s, u"Delivery areas"_s,
                             u"بتعرض المناطق المفعلة عندك بس."_s, u"Shows your active zones only."_s),
               sectionSwitch(u"site-show-join"_s, fields.showJoin, u"طلب الانضمام كتاجر"_s, u"Join-as-merchant form"_s,
                             u"الطلب بيوصلك تراجعه، ومفيش حساب بيتعمل لوحده."_s,
                             u"Requests come to you for review; no account is created automatically."_s),
               Stretch{}}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// Must be called after the flags change, as nothing watches them. A box whose state differs emits
// toggled, and the handler writes the same value back, so the flags stay as they were; a box that
// already agrees emits nothing.
void SiteSectionsTab::showSwitches() {
    for (const auto& [toggle, on] : switches_) toggle->setChecked(*on);
}

}  // namespace tarvo
