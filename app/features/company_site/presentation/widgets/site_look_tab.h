#pragma once

#include "features/company_site/presentation/widgets/site_form_checks.h"
#include "framework/view/view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class CompanySiteEditorFields;
class SiteColourField;
class SiteLogoBox;

// The editor's Look tab: the logo box with "Upload a new logo" (which runs `onUpload` and is busy while
// an upload runs), the two display names, the two colours side by side and the in-app support contacts.
class SiteLookTab : public View {
    Q_OBJECT
public:
    SiteLookTab(CompanySiteEditorFields& fields, std::function<void()> onUpload, QWidget* parent = nullptr);

    bool validate() const;
    void showLogo(const std::optional<QString>& address);
    void setUploading(bool uploading);
    SiteLogoBox* logo() const { return logo_; }

private:
    SiteFormChecks checks_;
    SiteColourField* primary_;
    SiteColourField* secondary_;
    SiteLogoBox* logo_;
    AppButton* upload_;
};

}  // namespace tarvo
