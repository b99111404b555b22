#pragma once

#include "shell/frame/app_destinations.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

namespace tarvo {

class CommandPaletteView;

// The palette as a page over the whole window it opens in: a back button ("Close") before the search
// field and the results below it, on the page background, following the window's size. Choosing a
// result, the back button and Escape end it; `onFinished` then gets the chosen destination (nothing
// without a choice, also when the window goes first) and the page deletes itself.
class CommandPalettePage : public QWidget {
    Q_OBJECT
public:
    CommandPalettePage(QWidget* window, std::optional<UserRole> role, bool english, const QString& initialQuery,
                       std::function<void(std::optional<AppDestination>)> onFinished);
    ~CommandPalettePage() override;

    CommandPaletteView* view() const { return view_; }
    void finish(std::optional<AppDestination> chosen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CommandPaletteView* view_;
    std::function<void(std::optional<AppDestination>)> onFinished_;
};

}  // namespace tarvo
