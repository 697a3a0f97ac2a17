// The snap lines of an inference point: through the point along every direction of its canvas
// and at right angles to them, where the cursor lies within the snapping distance of one.
#include "Source/Brackenfold/Data/BFInferencePoint.h"

#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace
{
	// Half the length of an offered line, in each direction from the point.
	constexpr double SnapLineReach = 500000.0;
}

bool UBFInferencePoint::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	// In the point's own space the point is the origin.
	const FVector2D Cursor = Query.CursorPoint.GetInLocalSpace(this).Point2D;
	std::vector<FBFSnappableLineSegment> Records;
	const auto Offer = [&](const FVector2D& Direction) {
		FVector2D Normalised = Direction;
		const FVector2D Foot = BFUtils2D::ProjectPointOnLine(Cursor, FVector2D(0.0, 0.0), Normalised);
		const double Distance = FVector2D::Distance(Cursor, Foot);
		if (Distance > Query.Tolerance)
		{
			return;
		}
		FBFSnappableLineSegment& Record = Records.emplace_back();
		Record.Key.MainObject = const_cast<UBFInferencePoint*>(this);
		Record.Key.KeyType = EBFSelectionKeyType::LineSegment;
		Record.Location = Foot;
		Record.DistanceSquared = static_cast<float>(Distance * Distance);
		Record.Plane = Query.Plane;
		Record.Start = Direction * SnapLineReach;
		Record.End = Direction * -SnapLineReach;
	};
	for (const FVector2D& Direction : UnifiedForwardVectors)
	{
		Offer(Direction);
		Offer(FVector2D(-Direction.Y, Direction.X));
	}
	for (FBFSnappableLineSegment& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(const_cast<UBFInferencePoint*>(this));
		OutSegments.push_back(Record);
	}
	return !Records.empty();
}
