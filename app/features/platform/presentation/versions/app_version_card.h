#pragma once

#include "features/platform/data/models/app_version_model.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppIconButton;
class AppStatusChip;
class ThemedText;

// One published release: its platform chip, variant and version, whether it is mandatory and a delete
// button; below, when it was published and the address it is downloaded from (shown, never opened).
class AppVersionCard : public View {
    Q_OBJECT
public:
    explicit AppVersionCard(std::function<void(const AppVersionModel&)> onDelete, QWidget* parent = nullptr);

    void setRelease(const AppVersionModel& release);
    const AppVersionModel& release() const { return release_; }

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(const AppVersionModel&)> onDelete_;
    AppVersionModel release_;
    AppStatusChip* platform_;
    ThemedText* variant_;
    ThemedText* version_;
    AppStatusChip* mandatory_;
    AppIconButton* delete_;
    ThemedText* created_;
    QWidget* link_;
    ThemedText* address_;
};

}  // namespace tarvo
