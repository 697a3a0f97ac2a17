// The design canvas's inference points: adding with the pruning of transient points, removing, and
// the one set of directions that all points of a canvas share.
#include "Source/Brackenfold/Data/BFDesignCanvas.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <algorithm>

// The new point is placed before the pruning, so it counts as the newest. With a limit of 2,
// transient points A, B and C on the canvas and a new transient D, the points D and C stay while B
// and A are discarded. Lasting points neither count nor go.
UBFInferencePoint* UBFDesignCanvas::AddInferencePoint(FBFPlanePoint Location, std::vector<FVector2D> Directions, bool bTransient)
{
	UBFInferencePoint* Point = NewObject<UBFInferencePoint>(this);
	Point->SetTransform(FTransform(FQuat::Identity, Location.WorldLocation, FVector(1.0, 1.0, 1.0)));
	Point->AddForwardVectors({FVector2D(1.0, 0.0)});
	Point->AddForwardVectors(std::move(Directions));
	Point->bTransient = bTransient;
	AddPlaceableData(Point);

	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Without tuneables the limit is 0 and no transient point stays, the new one included.
	const int32 MaxTransient = Tuneables != nullptr ? Tuneables->MaxTransientInferencePoints : 0;
	std::vector<UBFInferencePoint*> Remaining = GetPlaceableDataOfType<UBFInferencePoint>();
	int32 TransientCount = 0;
	// Canvas order puts the newest last, so walking backwards spends the limit on the newest
	// points.
	for (auto It = Remaining.rbegin(); It != Remaining.rend(); ++It)
	{
		if (!(*It)->bTransient)
		{
			continue;
		}
		if (TransientCount < MaxTransient)
		{
			++TransientCount;
			continue;
		}
		DiscardInferencePoint(*It);
		*It = nullptr;
	}
	// UnifyForwardVectors dereferences each pointer, so the slots emptied above must go first.
	std::erase(Remaining, nullptr);
	UnifyForwardVectors(Remaining);
	return Point;
}

void UBFDesignCanvas::DiscardInferencePoint(UBFInferencePoint* Point)
{
	RemovePlaceableData(Point);
	Point->MarkAsGarbage();
}

void UBFDesignCanvas::RemoveInferencePoint(UBFInferencePoint* Point)
{
	RemovePlaceableData(Point);
	// The union is rebuilt from the points that are left.
	UnifyForwardVectors(GetPlaceableDataOfType<UBFInferencePoint>());
}

void UBFDesignCanvas::ClearInferencePoints()
{
	// The loop runs over a separate vector, so removing from the canvas does not disturb it.
	for (UBFInferencePoint* Point : GetPlaceableDataOfType<UBFInferencePoint>())
	{
		RemovePlaceableData(Point);
	}
}

// The whole union is built before any point receives it, so the order of the points does not limit
// what each one gets. Points with (1, 0), (0, 1) and with (1, 0), (0.6, 0.8) both end up with
// three directions, provided AreSameDirection tells those three apart.
void UBFDesignCanvas::UnifyForwardVectors(std::vector<UBFInferencePoint*> Points)
{
	TSet<FVector2D> Union;
	for (const UBFInferencePoint* Point : Points)
	{
		for (const FVector2D& Direction : Point->GetForwardVectors())
		{
			const bool bKnown = std::any_of(Union.begin(), Union.end(),
				[&Direction](const FVector2D& Known) { return UBFInferencePoint::AreSameDirection(Direction, Known); });
			if (!bKnown)
			{
				Union.Add(Direction);
			}
		}
	}
	for (UBFInferencePoint* Point : Points)
	{
		Point->UnifiedForwardVectors = Union;
	}
}

bool UBFDesignCanvas::GetLastingInferencePointLocation(FVector2D& OutLocation) const
{
	for (const UBFInferencePoint* Point : GetPlaceableDataOfType<UBFInferencePoint>())
	{
		if (!Point->bTransient)
		{
			OutLocation = FVector2D(Point->Transform.Translation.X, Point->Transform.Translation.Y);
			return true;
		}
	}
	return false;
}
