// UBFDeckBoundaryPolylineRole: the role of the outline of a deck.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFDeckBoundaryPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFDeckBoundaryPolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::DeckBoundary; }
	// Refuses moves, rotations and scalings by selection key for whatever nodes are passed, while
	// the inherited rules for inserting, removing and deleting nodes still apply.
	bool CanMoveNodes(const UBFPolyLineData*, const std::vector<UBFNodeData*>&) const override { return false; }
	bool CanSplit() const override { return false; }
};
