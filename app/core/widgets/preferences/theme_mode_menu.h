#pragma once

#include "core/theme/theme_mode.h"
#include "framework/state/consumer_view.h"

class QAction;
class QMenu;

namespace tarvo {

class GlyphButton;

// The appearance button: its glyph follows the mode in force (automatic, sun, moon), and its menu
// lists the three modes with the one in force checked; picking one makes it the user's choice.
class ThemeModeMenu : public ConsumerView {
    Q_OBJECT
public:
    explicit ThemeModeMenu(QWidget* parent = nullptr);

    QMenu* menu() const { return menu_; }
    // The menu's item of a mode.
    QAction* action(ThemeMode mode) const;

protected:
    void retranslateUi() override;

private:
    void show(ThemeMode mode);

    GlyphButton* button_;
    QMenu* menu_;
    QList<QAction*> actions_;  // in the order of ThemeMode
    ThemeMode mode_ = ThemeMode::system;
};

}  // namespace tarvo
