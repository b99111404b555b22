#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <utility>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tarvo {

struct CompanySiteSettings;

// What a line or multi-line field of the editor holds, trimmed.
QString siteEditorText(const QWidget* field);

// Every field of the company site editor, made under `owner` (which releases them with itself): the
// seventeen texts, a pair of texts per service, a text per highlight and the four section switches.
// The editor's tabs place them; a load fills them and a save reads them.
class CompanySiteEditorFields {
public:
    explicit CompanySiteEditorFields(QWidget* owner);

    // Content and contact.
    QLineEdit* tagline;
    QPlainTextEdit* about;
    QLineEdit* phone;
    QLineEdit* whatsapp;
    QLineEdit* email;
    QPlainTextEdit* address;
    QLineEdit* workingHours;
    QLineEdit* facebookUrl;
    QLineEdit* instagramUrl;
    QLineEdit* tiktokUrl;
    QLineEdit* websiteUrl;
    // Look.
    QLineEdit* appNameAr;
    QLineEdit* appNameEn;
    QLineEdit* primaryColor;
    QLineEdit* secondaryColor;
    QLineEdit* supportPhone;
    QLineEdit* supportEmail;

    QList<std::pair<QLineEdit*, QLineEdit*>> services;  // title, body
    QList<QLineEdit*> highlights;
    bool showTracking = true;
    bool showCalculator = false;
    bool showCoverage = true;
    bool showJoin = true;

    // Each field and switch from the settings (an absent text as empty); the service and highlight rows
    // are released and made again, one per service and highlight.
    void fill(const CompanySiteSettings& settings);
    // The twenty-three keys a save sends: texts trimmed or null when blank, services without a blank
    // title, highlights without blank ones, the switches, the brand names and contacts, the colours upper-cased.
    Json payload() const;

    QLineEdit* addService();
    QLineEdit* addHighlight();
    void removeService(qsizetype index);
    void removeHighlight(qsizetype index);

    // The single texts, in the order of the table the editor follows.
    QList<QWidget*> texts() const;
    // Every field back under the owner, hidden, before the view that placed them is dropped.
    void gather();
    // The same for the service and point rows only.
    void gatherRows();

private:
    QWidget* owner_;
};

}  // namespace tarvo
