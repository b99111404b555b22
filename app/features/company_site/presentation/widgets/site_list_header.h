#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppButton;

// The head of an editor list: its title above a caption and, at the end, the "Add" button, which runs
// `onAdd` and stands disabled without it. `add` receives the button so its owner can enable it later.
QWidget* siteListHeader(const QString& key, const QString& titleAr, const QString& titleEn, const QString& captionAr,
                        const QString& captionEn, std::function<void()> onAdd, AppButton** add = nullptr);

}  // namespace tarvo
