/*
 * Creates the input widgets of the company site editor and converts between them and the settings.
 * fill() writes loaded settings into the widgets and payload() reads them back as the JSON of a
 * save. The widgets start under a hidden owner and may be placed in tab pages. gather() must bring
 * them back before those pages are deleted, because Qt deletes children with their parent and the
 * pointers held here would dangle.
 */
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"

#include "features/company_site/data/models/company_site_settings.h"
#include "core/localization/bound_text.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "framework/view/view.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtGui/QTextCursor>

namespace tarvo {

namespace {

// The Max values limit the length of a text as it is typed or set; the Lines values are passed on
// when the multi-line fields are made.
constexpr int taglineMax = 160;
constexpr int aboutMax = 1500;
constexpr int aboutLines = 4;
constexpr int addressMax = 500;
constexpr int addressLines = 2;
constexpr int workingHoursMax = 200;
constexpr int displayNameMax = 120;
constexpr int serviceTitleMax = 60;
constexpr int serviceBodyMax = 200;
constexpr int highlightMax = 80;

// A maxLength of 0 leaves QLineEdit's own limit in place, as for the phone, link and colour
// fields.
QLineEdit* editorLine(QWidget* owner, const QString& key, int maxLength = 0) {
    auto* line = withKey(new QLineEdit(owner), key);
    if (maxLength > 0) line->setMaxLength(maxLength);
    return line;
}

// Phone numbers, addresses and links read left to right in either language.
QLineEdit* leftToRight(QLineEdit* line, Qt::InputMethodHints keyboard = Qt::ImhNone) {
    line->setLayoutDirection(Qt::LeftToRight);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setInputMethodHints(keyboard);
    return line;
}

// Takes the hint in both languages and binds it; the overload below sets one fixed hint, for
// samples such as a link that read the same in either.
QLineEdit* hinted(QLineEdit* line, const QString& ar, const QString& en) { return bindText(line, ar, en); }

QLineEdit* hinted(QLineEdit* line, const QString& hint) {
    line->setPlaceholderText(hint);
    return line;
}

// A QPlainTextEdit has no length limit of its own: a longer text is cut back, a paste included.
QPlainTextEdit* editorLines(QWidget* owner, const QString& key, int lines, int maxLength) {
    QPlainTextEdit* edit = multiLineField(key, lines);
    edit->setParent(owner);
    // setPlainText() emits textChanged again, but the nested call finds a text within the limit
    // and returns. With a limit of 500, a paste that makes 620 characters keeps the first 500.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, maxLength] {
        if (edit->toPlainText().size() <= maxLength) return;
        edit->setPlainText(edit->toPlainText().left(maxLength));
        // setPlainText() puts the cursor at the start, so it is moved to the end where typing can
        // go on.
        edit->moveCursor(QTextCursor::End);
    });
    return edit;
}

// Accepts only the two widget kinds used here: whatever is not a QLineEdit is cast to
// QPlainTextEdit unchecked. An absent text clears the field, so no value of an earlier load stays
// behind.
void setEditorText(QWidget* field, const std::optional<QString>& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText(text.value_or(QString()));
    else static_cast<QPlainTextEdit*>(field)->setPlainText(text.value_or(QString()));
}

// A blank field becomes JSON null rather than an empty string. With `upper`, " #1a2b3c " is sent
// as "#1A2B3C".
Json textOrNull(const QWidget* field, bool upper = false) {
    const QString text = siteEditorText(field);
    if (text.isEmpty()) return nullptr;
    return upper ? text.toUpper() : text;
}

}  // namespace

// The cast in the second return is unchecked, so a field that is not a QLineEdit must be a
// QPlainTextEdit.
QString siteEditorText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text().trimmed();
    return static_cast<const QPlainTextEdit*>(field)->toPlainText().trimmed();
}

// Each widget gets `owner` as its parent, and the pointer is kept because later rows and gather()
// use the same parent. The owner therefore has to outlive the use of these fields.
CompanySiteEditorFields::CompanySiteEditorFields(QWidget* owner)
    : tagline(hinted(editorLine(owner, u"site-tagline"_s, taglineMax), u"مثال: توصيل سريع لكل المحافظات وتحصيل يومي"_s,
                     u"e.g. Fast delivery nationwide with daily payouts"_s)),
      about(editorLines(owner, u"site-about"_s, aboutLines, aboutMax)),
      phone(leftToRight(editorLine(owner, u"site-phone"_s), Qt::ImhDialableCharactersOnly)),
      whatsapp(hinted(leftToRight(editorLine(owner, u"site-whatsapp"_s), Qt::ImhDialableCharactersOnly), u"01xxxxxxxxx"_s)),
      email(leftToRight(editorLine(owner, u"site-email"_s), Qt::ImhEmailCharactersOnly)),
      address(editorLines(owner, u"site-address"_s, addressLines, addressMax)),
      workingHours(hinted(editorLine(owner, u"site-working-hours"_s, workingHoursMax),
                          u"مثال: كل يوم من 10 الصبح لـ 8 بالليل ما عدا الجمعة"_s, u"e.g. Daily 10am–8pm except Friday"_s)),
      facebookUrl(hinted(leftToRight(editorLine(owner, u"site-facebook"_s), Qt::ImhUrlCharactersOnly),
                         u"https://facebook.com/…"_s)),
      instagramUrl(hinted(leftToRight(editorLine(owner, u"site-instagram"_s), Qt::ImhUrlCharactersOnly),
                          u"https://instagram.com/…"_s)),
      tiktokUrl(hinted(leftToRight(editorLine(owner, u"site-tiktok"_s), Qt::ImhUrlCharactersOnly), u"https://tiktok.com/…"_s)),
      websiteUrl(hinted(leftToRight(editorLine(owner, u"site-website"_s), Qt::ImhUrlCharactersOnly), u"https://…"_s)),
      appNameAr(editorLine(owner, u"site-app-name-ar"_s, displayNameMax)),
      appNameEn(leftToRight(editorLine(owner, u"site-app-name-en"_s, displayNameMax))),
      primaryColor(editorLine(owner, u"site-primary-color"_s)),
      secondaryColor(editorLine(owner, u"site-secondary-color"_s)),
      supportPhone(leftToRight(editorLine(owner, u"site-support-phone"_s), Qt::ImhDialableCharactersOnly)),
      supportEmail(leftToRight(editorLine(owner, u"site-support-email"_s), Qt::ImhEmailCharactersOnly)),
      owner_(owner) {}

// fill() pairs this list with its values by position, so a change of order or length here must be
// made there too.
QList<QWidget*> CompanySiteEditorFields::texts() const {
    return {tagline,     about,        phone,      whatsapp,     email,          address,
            workingHours, facebookUrl, instagramUrl, tiktokUrl,   websiteUrl,     appNameAr,
            appNameEn,   primaryColor, secondaryColor, supportPhone, supportEmail};
}

void CompanySiteEditorFields::fill(const CompanySiteSettings& settings) {
    const CompanySiteContent& site = settings.site;
    // Must have one entry per field of texts(), in the same order: index 5 is the address in both.
    // A shorter array would be read past its end by the loop below.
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
        // addService() returns the title field of the new row; its body is then reached as the
        // second of the last pair.
        addService()->setText(service.title);
        services.last().second->setText(service.body);
    }
    for (const QString& point : site.highlights) addHighlight()->setText(point);
    showTracking = site.showTracking;
    showCalculator = site.showCalculator;
    showCoverage = site.showCoverage;
    showJoin = site.showJoin;
}

// Reads the widgets without changing them. Blank single texts are sent as null, while the two
// lists are always sent, as empty arrays when no row counts.
Json CompanySiteEditorFields::payload() const {
    Json json = Json::object();
    const std::pair<const char*, QWidget*> content[] = {
        {"tagline", tagline},         {"about", about},           {"phone", phone},
        {"whatsapp", whatsapp},       {"email", email},           {"address", address},
        {"working_hours", workingHours}, {"facebook_url", facebookUrl}, {"instagram_url", instagramUrl},
        {"tiktok_url", tiktokUrl},    {"website_url", websiteUrl}};
    for (const auto& [key, field] : content) json[key] = textOrNull(field);
    Json cards = Json::array();
    // A row with a blank title is left out even if its body has text. A titled row with a blank
    // body is kept, and its body is sent as an empty string, not null.
    for (const auto& [title, body] : services)
        if (!siteEditorText(title).isEmpty())
            cards.push_back(Json{{"title", siteEditorText(title)}, {"body", siteEditorText(body)}});
    json["services"] = std::move(cards);
    Json points = Json::array();
    for (const QLineEdit* point : highlights)
        if (!siteEditorText(point).isEmpty()) points.push_back(siteEditorText(point));
    json["highlights"] = std::move(points);
    json["show_tracking"] = showTracking;
    json["show_calculator"] = showCalculator;
    json["show_coverage"] = showCoverage;
    json["show_join"] = showJoin;
    json["app_name_ar"] = textOrNull(appNameAr);
    json["app_name_en"] = textOrNull(appNameEn);
    // Only the two colours are upper-cased, so the same colour typed in either case is sent in one
    // form.
    json["primary_color"] = textOrNull(primaryColor, true);
    json["secondary_color"] = textOrNull(secondaryColor, true);
    json["support_phone"] = textOrNull(supportPhone);
    json["support_email"] = textOrNull(supportEmail);
    return json;
}

// The new pair starts under the hidden owner and stays unseen until a tab places it. Rows share
// the same two keys, so only their position in the list tells them apart.
QLineEdit* CompanySiteEditorFields::addService() {
    services.append(std::pair{editorLine(owner_, u"site-service-title"_s, serviceTitleMax),
                              editorLine(owner_, u"site-service-body"_s, serviceBodyMax)});
    return services.last().first;
}

QLineEdit* CompanySiteEditorFields::addHighlight() {
    highlights.append(editorLine(owner_, u"site-highlight"_s, highlightMax));
    return highlights.last();
}

// `index` must be within the list. The pair leaves the list before its widgets are deleted, so the
// list holds no dangling pointers. Deleting a widget also takes it out of the parent and layout
// that hold it.
void CompanySiteEditorFields::removeService(qsizetype index) {
    const auto [title, body] = services.takeAt(index);
    delete title;
    delete body;
}

void CompanySiteEditorFields::removeHighlight(qsizetype index) { delete highlights.takeAt(index); }

// Changing the parent moves a field out of the page that shows it, so the page can be deleted
// without it. The text stays in the widget, and calling this for fields already under the owner
// does no harm.
void CompanySiteEditorFields::gather() {
    for (QWidget* field : texts()) {
        field->hide();
        field->setParent(owner_);
    }
    gatherRows();
}

// Lets the rows be taken back on their own while the single texts stay where they are placed.
// Title, body and highlight fields go into one list so that they get the same treatment.
void CompanySiteEditorFields::gatherRows() {
    QList<QWidget*> rows;
    for (const auto& [title, body] : services) rows << title << body;
    for (QLineEdit* point : highlights) rows << point;
    for (QWidget* field : rows) {
        field->hide();
        field->setParent(owner_);
    }
}

}  // namespace tarvo
