#pragma once

#include "features/platform/data/models/platform_company_summary.h"
#include "framework/view/view.h"

#include <functional>

class QMenu;

namespace tarvo {

class AppIconButton;
class AppStatusChip;
class CompanyLogoTile;
class ThemedText;

// What a company card's taps and menu lead to; each acts on the company the card shows.
struct CompanyCardActions {
    std::function<void(const PlatformCompanySummary&)> open;
    std::function<void(const PlatformCompanySummary&)> edit;
    std::function<void(const PlatformCompanySummary&)> site;
    std::function<void(const PlatformCompanySummary&, const QString& status)> statusChange;
};

// One tenant of the companies grid: logo, name, code, status and warning chips, the region this device
// keeps for it, and its counters; a tap opens it, the menu edits it, opens its site or changes its
// status. A row of the grid's lazy list: made once, then shown for one company after another.
class CompanyCard : public View {
    Q_OBJECT
public:
    static constexpr int cardHeight = 320;

    explicit CompanyCard(CompanyCardActions actions, QWidget* parent = nullptr);

    void setCompany(const PlatformCompanySummary& company);
    const PlatformCompanySummary& company() const { return company_; }
    // The border: the neutral border colour for "active", else the error colour.
    quint32 borderColor() const;
    // Opens the actions menu under its button; the menu goes when closed.
    QMenu* openActions();

    CompanyLogoTile* logo() const { return logo_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslateUi() override;

private:
    void showTexts();

    CompanyCardActions actions_;
    PlatformCompanySummary company_;
    CompanyLogoTile* logo_;
    ThemedText* name_;
    ThemedText* code_;
    AppIconButton* menuButton_;
    AppStatusChip* status_;
    AppStatusChip* region_;
    AppStatusChip* noAdmin_;
    AppStatusChip* linehaul_;
    QList<AppStatusChip*> counters_;
};

}  // namespace tarvo
