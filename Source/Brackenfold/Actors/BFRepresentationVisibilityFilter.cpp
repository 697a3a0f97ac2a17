/*
 * Answers whether one entry is shown, from the visibility state, the focused level and the entry's
 * own optional attributes. Evaluate rejects foreign design options first, then combines the layer
 * and level tests, and lets the always-visible set override those two. An attribute that is not
 * set never hides an entry.
 */
#include "Source/Brackenfold/Actors/BFRepresentationVisibilityFilter.h"

#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <algorithm>

namespace
{
	bool IsOnAVisibleLayer(const FBFVisibilityState& State, const FBFRepresentationStyle& Descriptor)
	{
		if (!Descriptor.Role)
		{
			return true;
		}
		const EBFVisibilityLayerName Layer = FBFRepresentationVisibilityFilter::GetLayerOfRole(*Descriptor.Role);
		// Undefined is never looked up, and a layer without an entry in the state counts as
		// visible.
		const FBFVisibilityLayer* Entry = Layer == EBFVisibilityLayerName::Undefined ? nullptr : State.Layers.GetLayer(Layer);
		return Entry == nullptr || Entry->bVisible;
	}

	bool IsAtOrBelowTheFocusedLevel(std::optional<int32> FocusedLevelIndex, const FBFVisibilityState& State, const FBFRepresentationStyle& Descriptor)
	{
		// With level 2 focused, entries of level 2 and below pass here; one of level 3 goes on to
		// the focus tip test.
		if (!FocusedLevelIndex || !Descriptor.LevelIndex || *Descriptor.LevelIndex <= *FocusedLevelIndex)
		{
			return true;
		}
		// Guards the back() call below, which needs a non-empty chain.
		if (State.FocusChain.Entries.empty())
		{
			return false;
		}
		const FGuid Tip = State.FocusChain.Entries.back().GetGuid();
		return std::find(Descriptor.LevelIds.begin(), Descriptor.LevelIds.end(), Tip) != Descriptor.LevelIds.end();
	}
}

bool FBFRepresentationVisibilityFilter::Evaluate(
	double Time, std::optional<int32> FocusedLevelIndex, const FBFVisibilityState& State, const FBFRepresentationStyle& Descriptor) const
{
	(void)Time;
	// This return comes before the always-visible test, so that set cannot bring back an entry of
	// another design option. The front of the focus chain is compared as the option, its back as
	// the tip.
	if (Descriptor.DesignOptionId && !State.FocusChain.Entries.empty() && *Descriptor.DesignOptionId != State.FocusChain.Entries.front().GetGuid())
	{
		return false;
	}
	const bool bShown = IsOnAVisibleLayer(State, Descriptor) && (!bLevelFilter || IsAtOrBelowTheFocusedLevel(FocusedLevelIndex, State, Descriptor));
	return bShown || (Descriptor.ProductInstanceKey && AlwaysVisibleProducts.Contains(*Descriptor.ProductInstanceKey));
}

// A role added to the enum without a case here falls to the default and follows the connection
// layer.
EBFVisibilityLayerName FBFRepresentationVisibilityFilter::GetLayerOfRole(EBFStructuralRole Role)
{
	switch (Role)
	{
	case EBFStructuralRole::Column:
	case EBFStructuralRole::PrimaryBeam:
	case EBFStructuralRole::SecondaryBeam:
	case EBFStructuralRole::Bracing:
		return EBFVisibilityLayerName::StructuralSkeleton;
	case EBFStructuralRole::StructuralTopping:
		return EBFVisibilityLayerName::StructuralSlab;
	case EBFStructuralRole::NonStructuralTopping:
		return EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements;
	case EBFStructuralRole::Wall:
		return EBFVisibilityLayerName::NonstructuralWallFinishes;
	case EBFStructuralRole::StructuralWall:
		return EBFVisibilityLayerName::StructuralWalls;
	case EBFStructuralRole::Undefined:
	case EBFStructuralRole::Count:
		return EBFVisibilityLayerName::Undefined;
	default:
		// Every other role is a connector.
		return EBFVisibilityLayerName::StructuralConnection;
	}
}
