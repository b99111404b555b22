#pragma once

namespace tarvo {

// Qt's own texts (the file and print dialogs, standard buttons, context menus) in the interface language
// in force: installs, once, a translator that answers from Qt's Arabic or English catalogue by the
// language of each look-up, so a switch needs no new install, only the re-labelling every view gets.
void installQtTranslations();

}  // namespace tarvo
