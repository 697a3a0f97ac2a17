// IBFCursorSnapping: what a cursor context asks of the tools manager when it evaluates snapping:
// the selection-plane state for the context, then the snap for the context on that state.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFCursorSnapResult.h"
#include "Source/Brackenfold/Utils/Cursor/BFSelectionPlaneState.h"

struct FBFCursorContext;

class IBFCursorSnapping
{
public:
	virtual ~IBFCursorSnapping() = default;

	virtual FBFSelectionPlaneState GetSelectionPlaneState(const FBFCursorContext& Context) = 0;
	virtual FBFCursorSnapResult EvaluateSnapCandidates(const FBFCursorContext& Context, const FBFSelectionPlaneState& State) = 0;
};
