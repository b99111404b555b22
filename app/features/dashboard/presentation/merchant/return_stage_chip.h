#pragma once

class QString;

namespace tarvo {

class AppStatusChip;

// A return's stage as a compact chip in the stage's colour, its label following the language.
AppStatusChip* returnStageChip(const QString& stage);

}  // namespace tarvo
