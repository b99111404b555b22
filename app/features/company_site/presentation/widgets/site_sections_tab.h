#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>
#include <utility>

class QCheckBox;

namespace tarvo {

class CompanySiteEditorFields;

// The editor's Sections tab: the four switches of the site's optional sections, each with its
// explanation; a change holds at once in the fields and is sent with the next save.
class SiteSectionsTab : public View {
    Q_OBJECT
public:
    explicit SiteSectionsTab(CompanySiteEditorFields& fields, QWidget* parent = nullptr);

    // The switches as the fields hold them, after a load or a save.
    void showSwitches();

private:
    QWidget* sectionSwitch(const QString& key, bool& on, const QString& titleAr, const QString& titleEn,
                           const QString& noteAr, const QString& noteEn);

    QList<std::pair<QCheckBox*, bool*>> switches_;
};

}  // namespace tarvo
