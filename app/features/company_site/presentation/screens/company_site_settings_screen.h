#pragma once

#include "features/company_site/data/models/company_site_settings.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QStackedWidget;
class QTabBar;

namespace tarvo {

class CompanySiteEditorFields;
class RebuiltRegion;
class SiteContentTab;
class SiteFormChecks;
class SiteLookTab;
class SiteSaveBar;
class SiteSectionsTab;

// The editor of the company's public site at "/admin/company-site": a spinner while the settings load,
// the failure with "Try again", else the site header, five tabs (content, contact, look, sections and
// the join requests with their pending count), the tab pages and the save bar (not on the requests
// tab). `companyId` (empty counts as absent) is used for the platform owner only; every other role edits
// its own company. A save checks the fields of every tab and, while one fails, sends nothing and shows
// the first tab holding a failing field. Every field it made goes with it.
class CompanySiteSettingsScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int contentTab = 0;
    static constexpr int contactTab = 1;
    static constexpr int lookTab = 2;
    static constexpr int sectionsTab = 3;
    static constexpr int requestsTab = 4;

    CompanySiteSettingsScreen(std::optional<QString> companyId, bool openOnRequests, QWidget* parent = nullptr);
    ~CompanySiteSettingsScreen() override;

    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool isUploading() const { return uploading_; }
    const std::optional<CompanySiteSettings>& settings() const { return settings_; }
    CompanySiteEditorFields& fields() const { return *fields_; }
    QTabBar* tabs() const { return tabs_; }
    // The company the editor works on: none for the signed-in user's own.
    std::optional<QString> scopeCompanyId() const;

    SiteLookTab* lookPage() const { return look_; }

    QCoro::Task<> load();
    QCoro::Task<> save();
    // Asks for a png, jpg, jpeg or webp file and uploads it; a file past 1 MiB is refused before any request.
    QCoro::Task<> pickLogo();

protected:
    void retranslateUi() override;

private:
    void showState();
    QWidget* buildEditing();
    void showTab(int index);
    // The first tab holding a failing field, none when every field passes; each shows its findings.
    std::optional<int> firstFailingTab() const;
    void setUploading(bool uploading);

    std::optional<QString> companyId_;
    bool openOnRequests_;
    bool loading_ = true;
    bool saving_ = false;
    bool uploading_ = false;  // a logo upload runs
    std::optional<CompanySiteSettings> settings_;
    std::exception_ptr loadError_;
    QWidget* fieldsHolder_;  // hidden: owns the fields until the tabs place them
    std::unique_ptr<CompanySiteEditorFields> fields_;
    std::unique_ptr<SiteFormChecks> contactChecks_;
    QWidget* shown_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    SiteSaveBar* saveBar_ = nullptr;
    RebuiltRegion* header_ = nullptr;
    SiteContentTab* content_ = nullptr;
    SiteLookTab* look_ = nullptr;
    SiteSectionsTab* sections_ = nullptr;
};

}  // namespace tarvo
