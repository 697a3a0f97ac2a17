/*
 * Turns the vector points found in an underlay image into plan positions and offers those near the
 * cursor as snap targets. Both snap queries first check the layer gate, then call
 * GatherVectorPoints, which maps each stored pixel through ImageToPlan and the query's transforms.
 * Points travel in pairs, a segment's start and end, so the order of the list matters. Nothing is
 * cached: each query maps the points again.
 */
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"

#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>

namespace
{
// The image layer is visible and editable.
bool PassesGate(const FBFSnapQuery& Query)
{
	const FBFVisibleLayers& Layers = Query.Visibility.Layers;
	const std::vector<EBFVisibilityLayerName> Visible = Layers.GetVisibleLayerIndices();
	return std::find(Visible.begin(), Visible.end(), EBFVisibilityLayerName::ImageUnderlays) != Visible.end() &&
		Layers.IsLayerEditable(EBFVisibilityLayerName::ImageUnderlays);
}

// The const_cast is needed because the key holds a mutable pointer while the snap queries are
// const.
FBFSelectionKey ImageKey(const UBFReferenceUnderlayImageData* Image)
{
	FBFSelectionKey Key;
	Key.MainObject = const_cast<UBFReferenceUnderlayImageData*>(Image);
	Key.KeyType = EBFSelectionKeyType::Unknown;
	return Key;
}
}

void UBFReferenceUnderlayImageData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		Project->RegisterCreatedObject(this);
	}
}

std::optional<FVector2D> UBFReferenceUnderlayImageData::ImageToPlan(const FVector2D& Pixel) const
{
	// Without a finite, non-zero scale the picture has no size in the plan.
	if (PixelsPerMeter == 0.0 || !std::isfinite(PixelsPerMeter))
	{
		return std::nullopt;
	}
	// The halves are integer divisions: a Height of 5 gives a centre of 2, not 2.5.
	const double Da = Pixel.X - static_cast<double>(Height / 2);
	const double Db = Pixel.Y - static_cast<double>(Width / 2);
	// Degrees to radians with the sign reversed: a RotationAngle of 90 becomes about -1.571.
	const double Theta = RotationAngle * -0.017453292519943295;
	// Centimetres per pixel: 50 pixels per metre give 100 / 50 = 2. The cast rounds the quotient
	// to 32-bit precision.
	const double Scale = static_cast<float>(100.0 / PixelsPerMeter);
	const double Cos = std::cos(Theta);
	const double Sin = std::sin(Theta);
	// Origin is added before the scaling, so it counts in pixels: at scale 2 an Origin.Y of 10
	// shifts the result's X by 20 cm.
	return FVector2D((Cos * Da - Sin * Db + Origin.Y) * Scale, (Cos * Db + Sin * Da + Origin.X) * Scale);
}

std::vector<FVector2D> UBFReferenceUnderlayImageData::GatherVectorPoints(const FBFSnapQuery& Query) const
{
	std::vector<FVector2D> Points;
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SnapToUnderlayVectors))
	{
		return Points;
	}
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	const FBFFlatSegmentCollection* Vectors = Project != nullptr ? Project->SnappableImageVectorAssets.Find(ImageAsssetId) : nullptr;
	if (Vectors == nullptr)
	{
		return Points;
	}
	// Whole segments only: an odd last point has no partner.
	const size_t Count = Vectors->Points.size() - Vectors->Points.size() % 2;
	Points.reserve(Count);
	for (size_t Index = 0; Index < Count; ++Index)
	{
		std::optional<FVector2D> Mapped = ImageToPlan(Vectors->Points[Index]);
		if (!Mapped)
		{
			// The scale is the same for the whole picture, so a failure comes at the first point
			// and no partial list is lost.
			return {};
		}
		FVector Location(Mapped->X, Mapped->Y, 0.0);
		// Applied in list order, each to the result of the one before; the cursor is compared with
		// the points only after this.
		for (const FTransform& Transform : Query.CursorPoint.AppliedTransforms)
		{
			Location = Transform.TransformPosition(Location);
		}
		Points.emplace_back(Location.X, Location.Y);
	}
	return Points;
}

bool UBFReferenceUnderlayImageData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	if (!PassesGate(Query))
	{
		return false;
	}
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	const std::vector<FVector2D> Points = GatherVectorPoints(Query);
	for (size_t Index = 0; Index + 1 < Points.size(); Index += 2)
	{
		// The distance is measured to the nearest point of the segment, its ends included, not to
		// the endless line through it. A segment exactly at the tolerance still counts.
		const FVector2D Nearest = FMath::ClosestPointOnSegment2D(Cursor, Points[Index], Points[Index + 1]);
		const float Distance = static_cast<float>(FVector2D::Distance(Cursor, Nearest));
		if (Distance > Query.Tolerance)
		{
			continue;
		}
		FBFSnappableLineSegment& Record = OutSegments.emplace_back();
		Record.Key = ImageKey(this);
		Record.Location = Nearest;
		Record.DistanceSquared = Distance * Distance;
		Record.Start = Points[Index];
		Record.End = Points[Index + 1];
	}
	return true;
}

bool UBFReferenceUnderlayImageData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	if (!PassesGate(Query))
	{
		return false;
	}
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	const std::vector<FVector2D> Points = GatherVectorPoints(Query);
	// The pairing plays no part here: a corner shared by two segments is stored twice and yields
	// two records.
	for (const FVector2D& End : Points)
	{
		const float Distance = static_cast<float>(FVector2D::Distance(Cursor, End));
		if (Distance > Query.Tolerance)
		{
			continue;
		}
		FBFSnappablePoint& Record = OutPoints.emplace_back();
		Record.Key = ImageKey(this);
		Record.Location = End;
		Record.DistanceSquared = Distance * Distance;
		Record.PointType = EBFSnappablePointType::NormalPoint;
	}
	return true;
}

IMPLEMENT_CLASS(UBFReferenceUnderlayImageData, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("Height", &ThisClass::Height);
	Class.Property("Width", &ThisClass::Width);
	Class.Property("PixelsPerMeter", &ThisClass::PixelsPerMeter);
	Class.Property("RotationAngle", &ThisClass::RotationAngle);
	Class.Property("Origin", &ThisClass::Origin);
	Class.Property("ScaleReferenceLineStart", &ThisClass::ScaleReferenceLineStart);
	Class.Property("ScaleReferenceLineEnd", &ThisClass::ScaleReferenceLineEnd);
	Class.Property("ImageAsssetId", &ThisClass::ImageAsssetId);
}
