// BFSnapUtils: the geometric steps of the cursor snapping: the parallel test of two segments, the
// crossings of the candidate segments, the nearest point on a keyed segment's line and a
// candidate's location on the canvas.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

struct FBFKeyedLineSegment;
struct FBFSnappableLineSegment;
struct FBFSnappableObject;
struct FBFSnappablePoint;

namespace BFSnapUtils
{
// The unit normals of the two segments (zero for one no longer than 1e-4) have an absolute dot
// product, in single precision, of at least 0.999845 (about 1.01 degrees): anti-parallel counts,
// a segment without length is parallel to nothing.
[[nodiscard]] bool AreSegmentsParallel(const FVector2D& StartA, const FVector2D& EndA, const FVector2D& StartB, const FVector2D& EndB);

// A candidate segment's ends taken through its placement onto the canvas.
struct FBFCanvasSegment
{
	FVector2D Start;
	FVector2D End;
};
[[nodiscard]] FBFCanvasSegment SegmentOnCanvas(const FBFSnappableLineSegment& Segment);

// FBFSnappableLineSegment::IntersectWith for A and B, with the canvas ends of both known.
[[nodiscard]] bool IntersectOnCanvas(const FBFSnappableLineSegment& A, const FBFCanvasSegment& AOnCanvas, const FBFSnappableLineSegment& B,
	const FBFCanvasSegment& BOnCanvas, FBFSnappablePoint& OutPoint);

// For every pair of segments (the earlier first) that cross, their intersection point, with its
// squared distance from the cursor on the canvas; kept when that lies below Tolerance squared.
// Each point takes the plane of the earlier segment and is out of focus when either segment is.
[[nodiscard]] std::vector<FBFSnappablePoint> GetIntersectionSnapPoints(
	const std::vector<FBFSnappableLineSegment>& Segments, const FVector2D& Cursor, float Tolerance);

// The foot of the point on the segment's infinite line (not clamped to its ends); the start when
// the segment has no direction. Segment and point in one space.
[[nodiscard]] FVector2D ClosestPointOnKeyedSegment(const FBFKeyedLineSegment& Segment, const FVector2D& Point);

// The foot of a canvas point on the infinite line of a segment whose ends lie in its key's
// placement, taken in the placement's plane and returned on the canvas; without a placement the
// canvas is the segment's space. The start (unmapped) for a segment without direction.
[[nodiscard]] FVector2D ProjectOntoSegmentLine(const FBFKeyedLineSegment& Segment, const FVector2D& CanvasPoint);

// Sorts by the comparator, keeping equal elements in their order, and never leaves the array
// whatever the comparator answers: the candidate rankings are not strict weak orders (their
// distance band is not transitive), which the standard sorts may not be given.
template <typename T, typename LessType>
void SortCandidates(std::vector<T>& Items, LessType&& Less)
{
	std::vector<T> Scratch;
	Scratch.reserve(Items.size());
	const size_t Count = Items.size();
	for (size_t Width = 1; Width < Count; Width *= 2)
	{
		Scratch.clear();
		for (size_t Begin = 0; Begin < Count; Begin += 2 * Width)
		{
			const size_t Middle = std::min(Begin + Width, Count);
			const size_t End = std::min(Begin + 2 * Width, Count);
			size_t Left = Begin;
			size_t Right = Middle;
			while (Left < Middle && Right < End)
			{
				Scratch.push_back(std::move(Less(Items[Right], Items[Left]) ? Items[Right++] : Items[Left++]));
			}
			while (Left < Middle)
			{
				Scratch.push_back(std::move(Items[Left++]));
			}
			while (Right < End)
			{
				Scratch.push_back(std::move(Items[Right++]));
			}
		}
		Items.swap(Scratch);
	}
}

// The candidate's location taken out of the first placement of its key's parents onto the canvas;
// unchanged when there is none.
[[nodiscard]] FVector2D GetCanvasLocation(const FBFSnappableObject& Candidate);
}
