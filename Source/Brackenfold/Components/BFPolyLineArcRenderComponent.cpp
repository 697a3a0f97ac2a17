/*
 * Marks the angle between two joined segments on each tick, with a point at the corner and an arc
 * between the arms. The segments are gathered by attribute, moved by this component's placement,
 * and reduced to a corner, two directions and a radius for the global line batch. The batch gives
 * its lists away, so the shapes are queued again on each tick.
 */
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFAnnotationSegments.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Directions of segments shorter than this (squared) count as none.
	constexpr double MinimumDirectionSquared = static_cast<double>(1e-8f);

	// Height is ignored, so the result is the arm's length as seen from above.
	float HorizontalDistance(const FVector& A, const FVector& B)
	{
		return static_cast<float>(std::hypot(A.X - B.X, A.Y - B.Y));
	}
}

UBFPolyLineArcRenderComponent::UBFPolyLineArcRenderComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UBFPolyLineArcRenderComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UBFLineBatchComponent* Batch = UBFLineBatchComponent::GetGlobal(this);
	if (Batch == nullptr || !IsValid(PolyLineData.Get()))
	{
		return;
	}
	const std::vector<BFAnnotationSegments::FSegment> Segments =
		BFAnnotationSegments::Gather(PolyLineData.Get(), static_cast<uint64>(DefaultLineRenderAttributes));
	// The second segment must start exactly where the first ends, as the shared point becomes the
	// corner. Any other number of segments, or a gap between the two, draws nothing.
	if (Segments.size() != 2 || Segments[1].Start != Segments[0].End)
	{
		return;
	}
	const FTransform Placement = BFAnnotationSegments::GetPlacement(this);
	const FVector Corner = BFAnnotationSegments::Place(Placement, Segments[0].End);
	const FVector A = BFAnnotationSegments::Place(Placement, Segments[0].Start);
	const FVector B = BFAnnotationSegments::Place(Placement, Segments[1].End);
	// The shorter arm sets the radius, so the arc does not reach past its end: arms of 5 and 3
	// give 3.
	const float Radius = std::min(HorizontalDistance(Corner, A), HorizontalDistance(Corner, B));
	Batch->DrawPoint(Corner, Settings.PointColor, Settings.PointSize, 0);
	// Both directions lead away from the corner and use placed points, so they include the
	// placement's rotation.
	const FVector FromDirection = (A - Corner).GetSafeNormal(MinimumDirectionSquared);
	const FVector ToDirection = (B - Corner).GetSafeNormal(MinimumDirectionSquared);
	Batch->DrawArc(Corner, FromDirection, ToDirection, Radius, PiecesPer60Degrees, Settings, Settings.LineSize, 0);
}

IMPLEMENT_CLASS(UBFPolyLineArcRenderComponent, "/Script/Brackenfold")
{
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("DefaultLineRenderAttributes", &ThisClass::DefaultLineRenderAttributes);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_NativeAccessSpecifierPrivate);
}
