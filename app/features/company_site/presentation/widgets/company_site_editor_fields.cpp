#include "features/company_site/presentation/widgets/company_site_editor_fields.h"

#include "features/company_site/data/models/company_site_settings.h"
#include "framework/view/view.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

QLineEdit* editorLine(QWidget* owner, const QString& key) { return withKey(new QLineEdit(owner), key); }

QPlainTextEdit* editorLines(QWidget* owner, const QString& key) {
    auto* edit = withKey(new QPlainTextEdit(owner), key);
    edit->setTabChangesFocus(true);
    return edit;
}

void setEditorText(QWidget* field, const std::optional<QString>& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText(text.value_or(QString()));
    else static_cast<QPlainTextEdit*>(field)->setPlainText(text.value_or(QString()));
}

QString editorText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text().trimmed();
    return static_cast<const QPlainTextEdit*>(field)->toPlainText().trimmed();
}

Json textOrNull(const QWidget* field, bool upper = false) {
    const QString text = editorText(field);
    if (text.isEmpty()) return nullptr;
    return upper ? text.toUpper() : text;
}

}  // namespace

CompanySiteEditorFields::CompanySiteEditorFields(QWidget* owner)
    : tagline(editorLine(owner, u"site-tagline"_s)),
      about(editorLines(owner, u"site-about"_s)),
      phone(editorLine(owner, u"site-phone"_s)),
      whatsapp(editorLine(owner, u"site-whatsapp"_s)),
      email(editorLine(owner, u"site-email"_s)),
      address(editorLines(owner, u"site-address"_s)),
      workingHours(editorLine(owner, u"site-working-hours"_s)),
      facebookUrl(editorLine(owner, u"site-facebook"_s)),
      instagramUrl(editorLine(owner, u"site-instagram"_s)),
      tiktokUrl(editorLine(owner, u"site-tiktok"_s)),
      websiteUrl(editorLine(owner, u"site-website"_s)),
      appNameAr(editorLine(owner, u"site-app-name-ar"_s)),
      appNameEn(editorLine(owner, u"site-app-name-en"_s)),
      primaryColor(editorLine(owner, u"site-primary-color"_s)),
      secondaryColor(editorLine(owner, u"site-secondary-color"_s)),
      supportPhone(editorLine(owner, u"site-support-phone"_s)),
      supportEmail(editorLine(owner, u"site-support-email"_s)),
      owner_(owner) {}

QList<QWidget*> CompanySiteEditorFields::texts() const {
    return {tagline,     about,        phone,      whatsapp,     email,          address,
            workingHours, facebookUrl, instagramUrl, tiktokUrl,   websiteUrl,     appNameAr,
            appNameEn,   primaryColor, secondaryColor, supportPhone, supportEmail};
}

void CompanySiteEditorFields::fill(const CompanySiteSettings& settings) {
    const CompanySiteContent& site = settings.site;
    const std::optional<QString> values[] = {
        site.tagline,     site.about,        site.phone,     site.whatsapp,      site.email,
        site.address,     site.workingHours, site.facebookUrl, site.instagramUrl, site.tiktokUrl,
        site.websiteUrl,  settings.appNameAr, settings.appNameEn, settings.primaryColor, settings.secondaryColor,
        settings.supportPhone, settings.supportEmail};
    const QList<QWidget*> fields = texts();
    for (qsizetype i = 0; i < fields.size(); ++i) setEditorText(fields[i], values[i]);
    while (!highlights.isEmpty()) removeHighlight(0);
    while (!services.isEmpty()) removeService(0);
    for (const CompanySiteService& service : site.services) {
        addService()->setText(service.title);
        services.last().second->setText(service.body);
    }
    for (const QString& point : site.highlights) addHighlight()->setText(point);
    showTracking = site.showTracking;
    showCalculator = site.showCalculator;
    showCoverage = site.showCoverage;
    showJoin = site.showJoin;
}

Json CompanySiteEditorFields::payload() const {
    Json json = Json::object();
    const std::pair<const char*, QWidget*> content[] = {
        {"tagline", tagline},         {"about", about},           {"phone", phone},
        {"whatsapp", whatsapp},       {"email", email},           {"address", address},
        {"working_hours", workingHours}, {"facebook_url", facebookUrl}, {"instagram_url", instagramUrl},
        {"tiktok_url", tiktokUrl},    {"website_url", websiteUrl}};
    for (const auto& [key, field] : content) json[key] = textOrNull(field);
    Json cards = Json::array();
    for (const auto& [title, body] : services)
        if (!editorText(title).isEmpty()) cards.push_back(Json{{"title", editorText(title)}, {"body", editorText(body)}});
    json["services"] = std::move(cards);
    Json points = Json::array();
    for (const QLineEdit* point : highlights)
        if (!editorText(point).isEmpty()) points.push_back(editorText(point));
    json["highlights"] = std::move(points);
    json["show_tracking"] = showTracking;
    json["show_calculator"] = showCalculator;
    json["show_coverage"] = showCoverage;
    json["show_join"] = showJoin;
    json["app_name_ar"] = textOrNull(appNameAr);
    json["app_name_en"] = textOrNull(appNameEn);
    json["primary_color"] = textOrNull(primaryColor, true);
    json["secondary_color"] = textOrNull(secondaryColor, true);
    json["support_phone"] = textOrNull(supportPhone);
    json["support_email"] = textOrNull(supportEmail);
    return json;
}

QLineEdit* CompanySiteEditorFields::addService() {
    services.append(std::pair{editorLine(owner_, u"site-service-title"_s), editorLine(owner_, u"site-service-body"_s)});
    return services.last().first;
}

QLineEdit* CompanySiteEditorFields::addHighlight() {
    highlights.append(editorLine(owner_, u"site-highlight"_s));
    return highlights.last();
}

void CompanySiteEditorFields::removeService(qsizetype index) {
    const auto [title, body] = services.takeAt(index);
    delete title;
    delete body;
}

void CompanySiteEditorFields::removeHighlight(qsizetype index) { delete highlights.takeAt(index); }

}  // namespace tarvo
