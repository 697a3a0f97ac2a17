// The cursor a click of the move, rotate, scale and mirror states hands its tool: the controller's
// current trace, laid onto the hovered wall face or onto a hovered point's height, snapped when it
// is not yet.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

class UBaseUIFSMState;

namespace BFFSMTransformClickContext
{
[[nodiscard]] FBFCursorContext Make(UBaseUIFSMState& State);
}
