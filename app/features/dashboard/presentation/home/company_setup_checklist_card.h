#pragma once

#include "framework/state/consumer_view.h"

#include <functional>
#include <optional>

namespace tarvo {

class RebuiltRegion;
struct CompanySetupStep;

// The company administrator's set-up checklist: the basic steps still open, with progress and the way to
// the next one. Only an administrator or the platform owner sees it, and only once every source it waits
// for has loaded. It hides itself once every step is done (remembering that once, when nothing failed and
// the list is complete), and the user may hide it by hand with an Undo; the hidden flag is kept per
// company on this device. Nothing at all, its room included, while it shows nothing.
class CompanySetupChecklistCard : public ConsumerView {
    Q_OBJECT
public:
    explicit CompanySetupChecklistCard(QWidget* parent = nullptr);

    // The shown flag for the current key: none while it loads.
    std::optional<bool> hiddenFlag() const { return hidden_; }

protected:
    void retranslateUi() override;

private:
    void rebuild();
    void loadFlag(const QString& key);
    void follow(bool& following, const std::function<void()>& subscribe);
    void dismiss(const QString& key);
    void undoDismiss(const QString& key);
    QWidget* checklistView(const QList<CompanySetupStep>& steps, bool seller, const QString& key);

    std::optional<QString> key_;
    std::optional<bool> hidden_;
    bool autoHideWritten_ = false;
    bool followsSources_ = false;
    bool followsMerchants_ = false;
    bool followsCouriers_ = false;
    RebuiltRegion* content_;
};

}  // namespace tarvo
