/*
 * Draws the two end marks of a polyline on each tick. It gathers the polyline's segments, takes
 * the outer end of the first and of the last, and hands each to the global line batch with a
 * direction that points into the line. Nothing drawn is kept here: the batch holds a mark only
 * until its lists are taken, so the marks are queued again on the next tick.
 */
#include "Source/Brackenfold/Components/BFEndPointComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFAnnotationSegments.h"

namespace
{
	// Directions of segments shorter than this (squared) count as none.
	constexpr double MinimumDirectionSquared = static_cast<double>(1e-8f);
}

UBFEndPointComponent::UBFEndPointComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UBFEndPointComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UBFLineBatchComponent* Batch = UBFLineBatchComponent::GetGlobal(this);
	if (Batch == nullptr || !IsValid(PolyLineData.Get()))
	{
		return;
	}
	const std::vector<BFAnnotationSegments::FSegment> Segments = BFAnnotationSegments::Gather(PolyLineData.Get(), ~0ull);
	if (Segments.empty())
	{
		return;
	}
	const BFAnnotationSegments::FSegment& First = Segments.front();
	const BFAnnotationSegments::FSegment& Last = Segments.back();
	const FVector2D Inward = (First.End - First.Start).GetSafeNormal(MinimumDirectionSquared);
	const FVector2D Outward = (Last.End - Last.Start).GetSafeNormal(MinimumDirectionSquared);
	const FTransform Placement = BFAnnotationSegments::GetPlacement(this);
	Batch->DrawEndPoint(BFAnnotationSegments::Place(Placement, First.Start), Inward, EndPointType, Settings, Settings.LineSize, 0);
	// At the far end, into the line is the reverse of the last segment. For (0,0) to (10,0) to
	// (10,5), Inward is (1,0), Outward is (0,1) and this mark gets (0,-1).
	Batch->DrawEndPoint(BFAnnotationSegments::Place(Placement, Last.End), FVector2D(-Outward.X, -Outward.Y), EndPointType, Settings, Settings.LineSize, 0);
}

IMPLEMENT_CLASS(UBFEndPointComponent, "/Script/Brackenfold")
{
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_NativeAccessSpecifierPrivate);
}
