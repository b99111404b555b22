#pragma once

#include "features/company_site/presentation/widgets/site_form_checks.h"
#include "framework/view/view.h"

class QVBoxLayout;

namespace tarvo {

class AppButton;
class CompanySiteEditorFields;
class RebuiltRegion;

// The editor's Content tab: the tagline, the about text, up to 8 services (a name and a short
// description each) and up to 6 selling points; "Add" stands disabled at the limit and each row has
// its "Remove". A service needs a name and a point its text.
class SiteContentTab : public View {
    Q_OBJECT
public:
    static constexpr int maxServices = 8;
    static constexpr int maxHighlights = 6;

    explicit SiteContentTab(CompanySiteEditorFields& fields, QWidget* parent = nullptr);

    bool validate() const;
    // The service and point rows drawn again from the fields, after a load or a save made them anew.
    void showRows();

private:
    QWidget* serviceCard(qsizetype index);
    QWidget* highlightRow(qsizetype index);

    CompanySiteEditorFields& fields_;
    SiteFormChecks checks_;
    SiteFormChecks rowChecks_;
    RebuiltRegion* services_;
    RebuiltRegion* highlights_;
    AppButton* addService_ = nullptr;
    AppButton* addHighlight_ = nullptr;
};

}  // namespace tarvo
