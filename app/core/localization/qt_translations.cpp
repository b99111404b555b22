#include "core/localization/qt_translations.h"

#include "core/localization/app_locale_registry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QLibraryInfo>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

namespace tarvo {

namespace {

class InterfaceQtTranslator final : public QTranslator {
public:
    explicit InterfaceQtTranslator(QObject* parent) : QTranslator(parent) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // A missing catalogue leaves Qt's English source texts, as before.
        (void)arabic_.load(u"qtbase_ar"_s, folder);
        (void)english_.load(u"qtbase_en"_s, folder);
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        return (AppLocaleRegistry::isEn() ? english_ : arabic_).translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return arabic_.isEmpty() && english_.isEmpty(); }

private:
    QTranslator arabic_;
    QTranslator english_;
};

}  // namespace

void installQtTranslations() {
    static QPointer<QTranslator> installed;
    auto* application = QCoreApplication::instance();
    if (installed || !application) return;
    installed = new InterfaceQtTranslator(application);
    QCoreApplication::installTranslator(installed);
    // Installing posts a language change to every window; whoever installs re-labels what is open
    // itself, so the posted ones would only re-label everything a second time.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace tarvo
