#pragma once

class QString;

namespace tarvo {

// The interface language for code without a view (models, printing, error mapping): "ar" until the
// language state sets it, and following every change at once. Readable from any thread.
class AppLocaleRegistry {
public:
    static const QString& code();
    static bool isEn();
    // "en" when the code, lower-cased, starts with "en", else "ar".
    static void update(const QString& languageCode);
    // The English text when the current code is "en", else the Arabic one, in the business wording.
    static QString tr(const QString& ar, const QString& en);
};

}  // namespace tarvo
