// IBFCursorSnapping: what a cursor context asks of the tools manager when it evaluates snapping:
// the snap plane context for the cursor, then the snap of the cursor on those planes.
#pragma once

#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapPlaneContext.h"

struct FBFCursorContext;

class IBFCursorSnapping
{
public:
	virtual ~IBFCursorSnapping() = default;

	virtual FBFSnapPlaneContext GetSnapPlaneContext(const FBFCursorContext& Context) = 0;
	virtual FBFAppSnapState EvaluateSnapCandidates(FBFCursorContext Context, const FBFSnapPlaneContext& PlaneContext) = 0;
};
