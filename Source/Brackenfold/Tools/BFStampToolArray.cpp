// The array drag: a marquee from where the drag began fills the grid cells it covers with copies
// of the dragged stamp and empties those it leaves.
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"

#include <cmath>

namespace
{
// Below this a cell has no size: a footprint without area gives no array.
constexpr double MinCellSize = 1.0e-4;

// Whether a cell from C0 to C1 meets the marquee's extent from 0 (the array origin) to M along one
// axis. Touching counts on the cursor's side only: the dragged stamp's back lies on the origin's
// line, and the cells behind it would touch the marquee before it ever reaches them.
bool MeetsMarquee(double C0, double C1, double M)
{
	const double Low = std::min(0.0, M);
	const double High = std::max(0.0, M);
	if (C0 < High && C1 > Low)
	{
		return true;
	}
	return M >= 0.0 ? C0 == High : C1 == Low;
}
}

bool UBFStampTool::UpdateStampArray(UBFPolyLineData* Preview, const FVector2D& Point)
{
	if (SkipArrayFunc.IsBound() && SkipArrayFunc.Execute(Preview, Point))
	{
		return false;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (!bArrayActive)
	{
		bArrayActive = true;
		ArrayLocalPoints.clear();
		if (Preview == nullptr)
		{
			return false;
		}
		ArrayOrigin = StampAnchor;
		ArrayAngle = bHasDragAngle ? DragAngle : StampRotation;
		for (const TObjectPtr<UBFNodeData>& Node : Preview->GetNodes())
		{
			ArrayLocalPoints.push_back(RotateByDegrees(Node->GetNodeCoords() - ArrayOrigin, -ArrayAngle));
		}
		const FBox2D Extent = BoundsOf(ArrayLocalPoints);
		ArrayCellSize = ArrayLocalPoints.empty() ? FVector2D(0.0, 0.0) : Extent.Max - Extent.Min;
		ArrayCells.Empty();
		return true;
	}
	if (ArrayLocalPoints.empty() || ArrayCellSize.X < MinCellSize || ArrayCellSize.Y < MinCellSize)
	{
		return true;
	}

	const FVector2D Marquee = RotateByDegrees(Point - ArrayOrigin, -ArrayAngle);
	ReplaceOverlay(EBFOverlayType::StampToolArrayMarquee,
		{ArrayOrigin, ArrayOrigin + RotateByDegrees(FVector2D(Marquee.X, 0.0), ArrayAngle), ArrayOrigin + RotateByDegrees(Marquee, ArrayAngle),
			ArrayOrigin + RotateByDegrees(FVector2D(0.0, Marquee.Y), ArrayAngle)},
		/*bClosed=*/true);
	const FBox2D Local = BoundsOf(ArrayLocalPoints);

	const int32 CountX = std::abs(static_cast<int32>(std::trunc(Marquee.X / ArrayCellSize.X)));
	const int32 CountY = std::abs(static_cast<int32>(std::trunc(Marquee.Y / ArrayCellSize.Y)));
	TSet<FIntPoint> Wanted;
	for (int32 I = -CountX - 2; I <= CountX + 1; ++I)
	{
		for (int32 J = -CountY - 2; J <= CountY + 1; ++J)
		{
			const FVector2D Shift(I * ArrayCellSize.X, J * ArrayCellSize.Y);
			const FVector2D CellMin = Local.Min + Shift;
			const FVector2D CellMax = Local.Max + Shift;
			if ((I != 0 || J != 0) && MeetsMarquee(CellMin.X, CellMax.X, Marquee.X) && MeetsMarquee(CellMin.Y, CellMax.Y, Marquee.Y))
			{
				Wanted.Add(FIntPoint(I, J));
			}
		}
	}

	UBFLevelData* Level = GetFocusedLevel();
	UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
	// Every new cell is judged before any copy is made: the copies of distinct cells never overlap,
	// and the key plan's spatial query then serves them all.
	std::vector<std::pair<FIntPoint, FPoints>> NewCells;
	for (const FIntPoint& Cell : Wanted)
	{
		if (ArrayCells.Contains(Cell) || !CreateStampFunc.IsBound())
		{
			continue;
		}
		FPoints Copy;
		for (const FVector2D& CellPoint : ArrayLocalPoints)
		{
			Copy.push_back(ArrayOrigin + RotateByDegrees(CellPoint + FVector2D(Cell.X * ArrayCellSize.X, Cell.Y * ArrayCellSize.Y), ArrayAngle));
		}
		if (IsStampPlacementValid(Copy))
		{
			NewCells.emplace_back(Cell, std::move(Copy));
		}
	}
	for (const auto& [Cell, Copy] : NewCells)
	{
		UBFPolyLineData* Stamp = MakeArrayCopy(Copy, KeyPlan);
		if (Stamp == nullptr)
		{
			continue;
		}
		AdoptStampPolyline(Stamp);
		ArrayCells.Add(Cell, Stamp);
		if (OnArrayStampCreatedFunc.IsBound())
		{
			OnArrayStampCreatedFunc.Execute(Stamp, KeyPlan);
		}
	}
	for (auto It = ArrayCells.CreateIterator(); It; ++It)
	{
		if (!Wanted.Contains(It.Key()))
		{
			RemoveArrayCopy(It.Value().Get());
			It.RemoveCurrent();
		}
	}
	return true;
}
