// UBFDepthWidthMeasurePolylineRole: the role of a measured depth and width over four nodes.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFDepthWidthMeasurePolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFDepthWidthMeasurePolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::DepthWidthMeasure; }
	// A measure keeps its nodes: none is inserted, removed or deleted.
	bool CanInsertNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanRemoveNode(const UBFPolyLineData*, const FBFSelectionKey&) const override { return false; }
	bool CanDeleteNodes(const UBFPolyLineData*) const override { return false; }
	int32 GetRequiredNodeCount() const override { return 4; }
	bool HasOnscreenOverlay() const override { return true; }

	float Depth = 0.0f;
	float Width = 0.0f;
};
