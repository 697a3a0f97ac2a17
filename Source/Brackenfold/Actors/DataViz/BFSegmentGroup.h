// FBFSegmentGroup: a run of keyed plan segments, each with the thickness its offset lines keep from
// it, and the sides (first, centre, second) whose lines are drawn.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"

#include <vector>

class UObject;

namespace BFSegmentSides
{
	inline constexpr uint8 First = 1;
	inline constexpr uint8 Centre = 2;
	inline constexpr uint8 Second = 4;
}

struct FBFThickSegment
{
	FBFKeyedLineSegment Segment;
	float Thickness = 0.0f;
};

struct FBFSegmentGroup
{
	// Each segment of the list with the one thickness.
	static FBFSegmentGroup FromSegments(const std::vector<FBFKeyedLineSegment>& InSegments, uint8 InSides, float Thickness);
	// The centre line of every segment of the object's spatial data, of no thickness; no segments
	// for an object without spatial data.
	static FBFSegmentGroup CentreOfSpatialSegments(UObject* Shown);

	std::vector<FBFThickSegment> Segments;
	uint8 Sides = BFSegmentSides::Centre;
};

struct FBFDrawSegment
{
	FBFKeyedLineSegment Segment;
	// False when the polyline marks the segment between its two nodes invalid.
	bool bValid = true;
};
