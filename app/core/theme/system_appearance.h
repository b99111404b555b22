#pragma once

namespace tarvo {

// Whether the operating system asks for a dark appearance, judged from the palette the platform gave
// the application before any theme of ours replaced it.
bool systemPrefersDark();

// Takes note of the platform's palette; only the first call counts. Called before a theme replaces it.
void notePlatformAppearance();

// Judges the operating system's appearance again after it changed (a theme change event): the
// application's palette is cleared to read the platform's, so the caller applies its theme afterwards.
bool judgeSystemAppearanceAgain();

}  // namespace tarvo
