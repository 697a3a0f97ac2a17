// UBFLengthMeasurePolylineRole: the role of a measured distance between two nodes.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFLengthMeasurePolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFLengthMeasurePolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::LengthMeasure; }
	// A measure keeps its nodes: none is inserted, removed or deleted.
	bool CanInsertNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanRemoveNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanDeleteNodes(const UBFPolyLineData*) const override { return false; }
	bool CanClose() const override { return false; }
	int32 GetRequiredNodeCount() const override { return 2; }
	bool HasOnscreenOverlay() const override { return true; }

	float Distance = 0.0f;
};
