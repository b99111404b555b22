#pragma once

namespace tarvo {

// Sets the application's layout direction and the language of Qt's own texts to the interface language
// in force, without re-labelling anything: for the start, before the first window is shown. Does nothing
// in a process without widgets.
void applyInterfaceLanguage();

// Makes every open view choose its texts again, in the layout direction of the interface language in
// force, without rebuilding it. Does nothing in a process without widgets.
void relabelOpenViews();

}  // namespace tarvo
