#include "core/localization/relabel_open_views.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/interface_language.h"
#include "framework/view/language_change.h"

#include <QtWidgets/QApplication>

namespace tarvo {

void relabelOpenViews() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    applyLanguageChange(interfaceDirection(AppLocaleRegistry::code()));
}

}  // namespace tarvo
