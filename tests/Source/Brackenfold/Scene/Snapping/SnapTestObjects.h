// Scripted snappable objects for the snapping tests: an owner that answers the points and segments
// it is given (its key set to itself unless a test set one), placed on a canvas with a transform,
// and a tool that answers a given snap origin, plane mode and custom height.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <optional>
#include <vector>

class USnapScriptedObject : public UBFBaseDataObject, public IBFPlaceableData, public IBFSnappableData, public IBFSelectableData
{
	DECLARE_CLASS(USnapScriptedObject, UBFBaseDataObject)

public:
	FTransform GetTransform() const override { return Transform; }
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;
	bool GetDependentKeys(const FBFSelectionKey& Key, std::vector<FBFSelectionKey>& OutKeys) const override;

	// A point or segment record of this object at the location (a segment's ends given too).
	FBFSnappablePoint& AddPoint(const FVector2D& Location, EBFSnappablePointType Type, float DistanceSquared);
	FBFSnappableLineSegment& AddSegment(const FVector2D& Start, const FVector2D& End);

	FTransform Transform;
	std::vector<FBFSnappablePoint> Points;
	std::vector<FBFSnappableLineSegment> Segments;
	// Answered by GetDependentKeys, when set.
	std::optional<std::vector<FBFSelectionKey>> Dependent;
	// The cursor point of the last query.
	mutable FVector2D LastQueryPoint;
};

class USnapScriptedTool : public UBFTool
{
	DECLARE_CLASS(USnapScriptedTool, UBFTool)

public:
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bLevelFocused) const override
	{
		(void)bLevelFocused;
		return Origin;
	}
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bLevelFocused) const override
	{
		(void)bLevelFocused;
		return Mode;
	}
	float GetCustomPlaneHeight() const override { return CustomHeight; }

	std::optional<FBFSnapOrigin> Origin;
	EBFSelectionPlaneMode Mode = EBFSelectionPlaneMode::Wysiwyg;
	float CustomHeight = 0.0f;
};
