#pragma once

namespace tarvo {

// Whether the operating system asks for a dark appearance, judged from the palette the platform gave
// the application before any theme of ours replaced it.
bool systemPrefersDark();

// Takes note of the platform's palette; only the first call counts. Called before a theme replaces it.
void notePlatformAppearance();

}  // namespace tarvo
