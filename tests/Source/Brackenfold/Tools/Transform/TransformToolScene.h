// The tool scene for the transform tools: traces are followed from the start (no start-up zoom),
// cursors are the points given, snapping is off unless a test turns it on, and polylines are read
// back by identity, as an undo puts back objects of its own.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <string>
#include <vector>

class FTransformToolScene : public FToolSceneFixture
{
protected:
	FTransformToolScene()
	{
		Tools()->LastZoomTime = -1000.0;
		Tools()->bSnappingSuspended = true;
	}

	static FBFCursorContext At(const FVector2D& Point)
	{
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		return Context;
	}
	static void Trace(UBFTool* Tool, const FVector2D& Point)
	{
		FBFCursorContext Context = At(Point);
		Tool->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}

	// Each segment of the polyline.
	std::vector<FBFSelectionKey> AllSegments(UBFPolyLineData* Polyline) const
	{
		std::vector<FBFSelectionKey> Keys;
		const int32 Count = Polyline->IsClosed() ? Polyline->NumNodes() : Polyline->NumNodes() - 1;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Keys.push_back(SegmentKey(Polyline, Index));
		}
		return Keys;
	}

	UBFPolyLineData* Find(const FGuid& Id) const
	{
		return Cast<UBFPolyLineData>(BFDataUtils::FindObjectByGuid(Project(), Id, UBFPolyLineData::StaticClass()));
	}
	std::vector<FVector2D> PointsOf(const FGuid& Id) const
	{
		std::vector<FVector2D> Points;
		if (const UBFPolyLineData* Polyline = Find(Id))
		{
			for (const UBFNodeData* Node : Polyline->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
		}
		return Points;
	}
	static std::string Describe(const std::vector<FVector2D>& Points)
	{
		std::string Text;
		for (const FVector2D& Point : Points)
		{
			Text += Point.ToString() + " ";
		}
		return Text;
	}

	// The drawn polylines of the key plan (the plan's own boundary and the tools' measures left out).
	static std::vector<UBFPolyLineData*> DrawnLinesIn(const UBFKeyPlanData* Plan)
	{
		std::vector<UBFPolyLineData*> Found;
		for (const TObjectPtr<UBFBaseDataObject>& Item : Plan->KeyplanItems.GetAllItems())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			if (Polyline != nullptr && !Polyline->IsBeingDeleted() && Polyline->GetRoleComponent() != nullptr
				&& Polyline->GetRoleComponent()->IsA<UBFSpatialPolylineRole>())
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}

	UBFProjectHistoryData* History() const { return Owner()->ProjectHistory; }
	size_t HistorySize() const { return History()->HistoryStack.size(); }
	std::string LastStep() const { return History()->HistoryStack.empty() ? std::string() : History()->HistoryStack.back().Description; }
};

// Point lists compared within 1e-3.
inline bool SamePoints(const std::vector<FVector2D>& A, const std::vector<FVector2D>& B)
{
	if (A.size() != B.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < A.size(); ++Index)
	{
		if (std::abs(A[Index].X - B[Index].X) > 1e-3 || std::abs(A[Index].Y - B[Index].Y) > 1e-3)
		{
			return false;
		}
	}
	return true;
}
