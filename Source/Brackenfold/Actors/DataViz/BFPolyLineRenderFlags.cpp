/*
 * Rewrites a component's table of render flags in one pass, covering the unselected, hovered,
 * selected and combined states.
 */
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"

#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"

namespace BFPolyLineRenderFlags
{
	void DepthTestedUnselectedOnTopOtherwise(UBFPolyLineRenderComponent& Component)
	{
		// Emptying first drops entries for any other state, so nothing set earlier outlives the
		// call.
		Component.OverrideSelectionStateToRenderFlags.Empty();
		Component.OverrideSelectionStateToRenderFlags.Add(
			EBFSelectionState::Unselected, ToByte(EBFPrimitiveRenderFlags::DrawWithDepthTest));
		for (const EBFSelectionState State :
			{EBFSelectionState::Hovered, EBFSelectionState::Selected, EBFSelectionState::HoveredAndSelected})
		{
			Component.OverrideSelectionStateToRenderFlags.Add(State, ToByte(EBFPrimitiveRenderFlags::DrawOnTop));
		}
	}
}
