#include "Source/Brackenfold/Components/BFEndPointComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFAnnotationSegments.h"

#include <cmath>

namespace
{
	FVector2D Normalised2D(const FVector2D& Vector)
	{
		const double LengthSquared = Vector.X * Vector.X + Vector.Y * Vector.Y;
		if (LengthSquared <= 1e-8f)
		{
			return FVector2D(0.0, 0.0);
		}
		const double Length = std::sqrt(LengthSquared);
		return FVector2D(Vector.X / Length, Vector.Y / Length);
	}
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
	const FVector2D Inward = Normalised2D(First.End - First.Start);
	const FVector2D Outward = Normalised2D(Last.End - Last.Start);
	const FTransform Placement = BFAnnotationSegments::GetPlacement(this);
	Batch->DrawEndPoint(BFAnnotationSegments::Place(Placement, First.Start), Inward, EndPointType, Settings, Settings.LineSize, 0);
	Batch->DrawEndPoint(BFAnnotationSegments::Place(Placement, Last.End), FVector2D(-Outward.X, -Outward.Y), EndPointType, Settings, Settings.LineSize, 0);
}

IMPLEMENT_CLASS(UBFEndPointComponent, "/Script/Brackenfold")
{
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_NativeAccessSpecifierPrivate);
}
