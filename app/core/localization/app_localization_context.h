#pragma once

class QString;

namespace tarvo {

class AppLocalizations;

// The text choice of a view: by the language of the localizations it shows, English only when there
// are localizations whose locale name starts with "en".
class AppLocalizationContext {
public:
    // The localizations of the interface language in force.
    AppLocalizationContext();
    explicit AppLocalizationContext(const AppLocalizations* localizations) : localizations_(localizations) {}

    bool isEn() const;
    // The English or the Arabic text, in the business wording.
    QString tr(const QString& ar, const QString& en) const;

private:
    const AppLocalizations* localizations_;
};

// What views call for every visible text, Arabic first: the choice of the interface language in force.
// (QObject's own tr would hide a member of that name inside views.)
QString trText(const QString& ar, const QString& en);

}  // namespace tarvo
