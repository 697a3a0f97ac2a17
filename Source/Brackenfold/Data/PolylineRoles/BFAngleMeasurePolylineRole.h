// UBFAngleMeasurePolylineRole: the role of a measured angle over three nodes.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFAngleMeasurePolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFAngleMeasurePolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::AngleMeasure; }
	// A measure keeps its nodes: none is inserted, removed or deleted.
	bool CanInsertNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanRemoveNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanDeleteNodes(const UBFPolyLineData*) const override { return false; }
	int32 GetRequiredNodeCount() const override { return 3; }
	bool HasOnscreenOverlay() const override { return true; }

	float Angle = 0.0f;
};
