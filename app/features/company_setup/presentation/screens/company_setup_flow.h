#pragma once

#include <QtCore/QList>

namespace tarvo {

// The wizard's steps in their fixed order.
enum class SetupStep { welcome, brand, zones, couriers, whatsapp, experience, done };

// Courier mode asks five questions, seller mode two (its couriers step is the carriers step).
QList<SetupStep> setupFlow(bool seller);
QList<SetupStep> setupQuestionSteps(bool seller);

// The neighbours of a step within the flow, never past its ends; a step outside the flow goes to the
// flow's first step.
SetupStep nextSetupStep(SetupStep step, bool seller);
SetupStep previousSetupStep(SetupStep step, bool seller);

}  // namespace tarvo
