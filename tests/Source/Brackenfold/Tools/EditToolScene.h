// The scene of the node editing tool tests: the tool scene with the camera 1000 above the plan
// (2 units per pixel at a 1000 pixel wide viewport), traces that hover the keys they are given,
// node keys beside the fixture's segment keys, and the project history's newest entry.
#pragma once

#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FEditToolScene : public FToolSceneFixture
{
protected:
	FEditToolScene()
	{
		// A new world's first half second counts as a camera zoom, in which traces are not followed.
		Tools()->LastZoomTime = -1.0e9;
	}

	static FBFCursorContext At(const FVector2D& Ground, const FVector2D& Screen = FVector2D(500, 400))
	{
		FBFCursorContext Cursor;
		Cursor.ScreenPosition = Screen;
		Cursor.ViewportWidth = 1000.0f;
		Cursor.ViewportHeight = 800.0f;
		Cursor.RayOrigin = FVector(Ground.X, Ground.Y, 1000.0);
		Cursor.RayDirection = FVector(0, 0, -1);
		Cursor.Point = FBFPlanePoint(Ground, FPlane(0, 0, 1, 0));
		return Cursor;
	}

	// The snapping of a trace that found the keys under the cursor: node keys as points, the others
	// as segments.
	static FBFAppSnapState Over(const std::vector<FBFSelectionKey>& Keys)
	{
		FBFAppSnapState Snap;
		for (const FBFSelectionKey& Key : Keys)
		{
			if (Key.SubObjIndex2 == -1)
			{
				FBFSnappablePoint Point;
				Point.Key = Key;
				Snap.Points.push_back(Point);
			}
			else
			{
				FBFSnappableLineSegment Segment;
				Segment.Key = Key;
				Snap.Segments.push_back(Segment);
			}
		}
		return Snap;
	}

	template <typename ToolType> void Trace(ToolType* Tool, const FVector2D& Ground, const std::vector<FBFSelectionKey>& Keys = {})
	{
		FBFCursorContext Cursor = At(Ground);
		Tool->HandleMouseMoveTrace(Cursor, Over(Keys));
	}

	FBFSelectionKey NodeKey(UBFPolyLineData* Polyline, int32 Index) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Polyline;
		Key.SubObject1 = Node(Polyline, Index);
		Key.SubObjIndex1 = Index;
		Key.KeyType = EBFSelectionKeyType::Point;
		Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
		return Key;
	}

	static std::vector<FVector2D> Points(const UBFPolyLineData* Polyline)
	{
		std::vector<FVector2D> Result;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Result.push_back(Node->GetNodeCoords());
		}
		return Result;
	}

	// The newest undo step's description and whether it holds a key plan; "none" without one.
	std::string NewestStep() const
	{
		const UBFProjectHistoryData* History = Owner()->ProjectHistory;
		if (History == nullptr || History->HistoryStack.empty())
		{
			return "none";
		}
		const FBFProjectHistoryEntry& Entry = History->HistoryStack.back();
		return Entry.Description + (Entry.EntryKeyplanData != nullptr ? " +key plan" : "");
	}
	size_t StepCount() const { return Owner()->ProjectHistory->HistoryStack.size(); }

	// What the page's overlay edit does: the role's value set and announced.
	static void Type(UBFPolyLineData* Measure, float Distance)
	{
		auto* Role = Cast<UBFLengthMeasurePolylineRole>(Measure->GetRoleComponent());
		ASSERT_NE(Role, nullptr);
		Role->Distance = Distance;
		Role->OnBrackenfoldPropertyChanged(Role->GetClass()->FindPropertyByName("Distance"));
	}
};
