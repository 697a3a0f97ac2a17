/*
 * Builds the cursor for a transform click from the controller's last mouse trace. The kind of the
 * first hovered key decides the plane the trace is projected onto, and snapping follows. Other key
 * kinds, or no hovered key, leave the trace unprojected, and without a controller a default
 * context is used.
 */
#include "Source/Brackenfold/FSMStates/BFFSMTransformClickContext.h"

#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"
#include "Source/Brackenfold/Utils/Geometry/BFHoverTrace.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

namespace BFFSMTransformClickContext
{
FBFCursorContext Make(UBaseUIFSMState& State)
{
	const ABFPlayerControllerV2* Controller = State.GetBFPlayerController();
	FBFCursorContext Context = Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext();
	UBFToolsManagerComponent* Tools = State.GetToolsManager();
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	FBFSelectionKey Hovered;
	Hovered.KeyType = EBFSelectionKeyType::Unknown;
	if (Selection != nullptr && Selection->GetFirstHoveredKey(Hovered))
	{
		if (Hovered.KeyType == EBFSelectionKeyType::WallFace)
		{
			const FBFHoverTrace Trace{Context.RayOrigin, Context.RayDirection, Context.Point.Plane};
			// A face that yields no hit plane leaves the context as it was traced.
			if (const std::optional<FPlane> Face = BFEdgeUtils::GetEdgeHitPlaneSimple(Trace, Hovered))
			{
				Context = Context.GetProjectedOntoPlane(*Face);
			}
		}
		else if (Hovered.KeyType == EBFSelectionKeyType::Point)
		{
			// The base plane is horizontal, with normal (0, 0, 1) at height 0, and the key offsets
			// it.
			Context = Context.GetProjectedOntoPlane(Hovered.GetOffsetPlane(FPlane(0.0, 0.0, 1.0, 0.0)));
		}
	}
	// Snapping comes after the projection so that it works on the projected cursor.
	if (!Context.HasSnappedPoint() && Tools != nullptr)
	{
		Context.EvaluateSnapping(*Tools);
	}
	return Context;
}
}
