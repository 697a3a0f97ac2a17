/*
 * Draws an inference point and a long dashed line from it along one of the directions the user has
 * snapped to. Events of the InferencePoint add and remove entries in InferenceDirections, while
 * the tools manager's snap widget events supply the location to aim at. DrawInference combines the
 * two on each tick and draws nothing until there is both a direction and a snap location. The
 * geometry is worked out in X and Y, at the actor's height.
 */
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Enums/BFLineType.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>

namespace
{
	constexpr float ParallelThreshold = 0.999845f;
	constexpr double SafeNormalTolerance = 1e-8;
	constexpr double InferenceLineLength = 500000.0;
	constexpr double SameDirectionTolerance = 1e-4;

	// A segment from (0, 0) to (3, 4) gives (0.6, 0.8). One whose squared length is at most the
	// tolerance gives the zero vector instead of a division by almost zero.
	FVector2D SegmentDirection(const FBFSnappableLineSegment& Segment)
	{
		const FVector2D Delta = Segment.End - Segment.Start;
		const double SquaredLength = Delta.SizeSquared();
		return SquaredLength > SafeNormalTolerance ? Delta / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
	}

	// False for an empty list, which lets the first snapped direction in.
	bool IsParallelToAny(const std::vector<FVector2D>& Directions, const FVector2D& Direction)
	{
		return std::any_of(Directions.begin(), Directions.end(),
			[&Direction](const FVector2D& Kept) { return BFUtils2D::AreDirectionsParallel(Kept, Direction, ParallelThreshold); });
	}

	// The foot is kept beside the direction because the caller needs it to decide which way along
	// the line to draw.
	struct FNearestDirection
	{
		FVector2D Direction;
		FVector2D Projection;
	};

	// The direction whose line through the origin passes nearest the point, with the point's foot on
	// it; the earlier direction on ties. The search starts from the first direction, so it always
	// ends on one of them.
	FNearestDirection FindNearestDirection(const std::vector<FVector2D>& Directions, const FVector2D& Origin, const FVector2D& Point)
	{
		FNearestDirection Nearest;
		double NearestSquared = 0.0;
		for (size_t Index = 0; Index < Directions.size(); ++Index)
		{
			FVector2D Direction = Directions[Index];
			const FVector2D Projection = BFUtils2D::ProjectPointOnLine(Point, Origin, Direction);
			const double Squared = (Point - Projection).SizeSquared();
			// NearestSquared starts at 0, which no distance could beat, so the first index is
			// accepted outright. With origin (0, 0), directions (1, 0) and (0, 1) and point (5,
			// 2), the squared distances are 4 and 25, and the first direction stays.
			if (Index == 0 || Squared < NearestSquared)
			{
				Nearest = {Direction, Projection};
				NearestSquared = Squared;
			}
		}
		return Nearest;
	}

	// The axis tests come first, so a direction along X or Y gets its axis colour even when it is
	// also one of the snapped directions.
	FLinearColor GetLineColor(const FBFInferencePointData& Colors, const std::vector<FVector2D>& Directions, const FVector2D& Direction)
	{
		if (BFUtils2D::AreDirectionsParallel(Direction, FVector2D(1.0, 0.0), ParallelThreshold))
		{
			return Colors.XAxisColor;
		}
		if (BFUtils2D::AreDirectionsParallel(Direction, FVector2D(0.0, 1.0), ParallelThreshold))
		{
			return Colors.YAxisColor;
		}
		return IsParallelToAny(Directions, Direction) ? Colors.ActiveAxisColor : Colors.NormalAxisColor;
	}

	// Compares component by component, so an opposite vector does not count as held: (1, 0) and
	// (-1, 0) differ by 2 in X.
	bool HoldsDirection(const std::vector<FVector2D>& Directions, const FVector2D& Direction)
	{
		return std::any_of(Directions.begin(), Directions.end(), [&Direction](const FVector2D& Kept) {
			return std::abs(Kept.X - Direction.X) <= SameDirectionTolerance && std::abs(Kept.Y - Direction.Y) <= SameDirectionTolerance;
		});
	}
}

ABFInferencePointActor::ABFInferencePointActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	RootSceneComponent = CreateDefaultSubobject<USceneComponent>("InferencePointRoot");
	SetRootComponent(RootSceneComponent);
}

void ABFInferencePointActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// InferencePoint has to be set before this runs. Without a valid one no event is bound,
	// neither the point's nor the tools manager's.
	if (!BFDataUtils::IsValidAndNotDeleted(InferencePoint.Get()))
	{
		return;
	}
	UBFInferencePoint* Point = InferencePoint.Get();
	Point->OnSnappedToLineSegment.AddUObject(this, &ThisClass::HandleSnappedToLineSegment);
	Point->OnUnsnappedFromLineSegment.AddUObject(this, &ThisClass::HandleUnsnappedFromLineSegment);
	// The interface's third and fourth events switch the highlight on and off.
	Point->OnUnsnappedFromLineSegmentEnd.AddWeakLambda(this, [this](const FBFSnappableLineSegment&) { bHighlighted = true; });
	Point->OnSnappedToLineSegmentEnd.AddWeakLambda(this, [this](const FBFSnappableLineSegment&) { bHighlighted = false; });
	if (UBFToolsManagerComponent* ToolsManager = BFWorldAccess::GetToolsManagerOrNull(this))
	{
		// The widget event carries more than is needed here; the lambda passes on the position and
		// drops the rest. The weak binding keeps it from running on a destroyed actor.
		ToolsManager->OnDisplaySnapWidget.AddWeakLambda(
			this, [this](FVector Position, FVector2D, FVector2D, EBFSnappablePointType, std::optional<FText>) { HandleSnapWidgetShown(Position); });
		ToolsManager->OnRemoveSnapWidget.AddUObject(this, &ThisClass::HandleSnapWidgetRemoved);
	}
}

void ABFInferencePointActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	DrawInference();
}

void ABFInferencePointActor::HandleSnapWidgetShown(const FVector& Position)
{
	SnapLocation = Position;
	bHasSnapLocation = true;
}

// SnapLocation keeps its old value, so readers must check bHasSnapLocation first.
void ABFInferencePointActor::HandleSnapWidgetRemoved() { bHasSnapLocation = false; }

void ABFInferencePointActor::HandleSnappedToLineSegment(const FBFSnappableLineSegment& Segment)
{
	const FVector2D Direction = SegmentDirection(Segment);
	// Nearly parallel segments share one entry, which keeps the list short when the user snaps
	// along several edges of the same orientation.
	if (!IsParallelToAny(InferenceDirections, Direction))
	{
		InferenceDirections.push_back(Direction);
	}
}

void ABFInferencePointActor::HandleUnsnappedFromLineSegment(const FBFSnappableLineSegment& Segment)
{
	const FVector2D Direction = SegmentDirection(Segment);
	// Uses the same parallel test as adding, so the segment that ends the snap need not be the one
	// whose direction was stored.
	std::erase_if(InferenceDirections,
		[&Direction](const FVector2D& Kept) { return BFUtils2D::AreDirectionsParallel(Kept, Direction, ParallelThreshold); });
}

void ABFInferencePointActor::DrawInference() const
{
	// The empty check is also a precondition of FindNearestDirection, which has no direction to
	// return for an empty list.
	if (!IsValid(InferencePoint.Get()) || InferenceDirections.empty() || !bHasSnapLocation)
	{
		return;
	}
	UBFLineBatchComponent* Renderer = UBFLineBatchComponent::GetGlobal(this);
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	if (Renderer == nullptr || Theme == nullptr)
	{
		return;
	}
	const FVector Location = RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
	const EBFPrimitiveRenderFlags PointFlags = bForeground ? EBFPrimitiveRenderFlags::DrawBaseNonDepthTested : EBFPrimitiveRenderFlags::DrawWithDepthTest;
	// Queued before the line is worked out, so the point shows even when the line is skipped
	// below. bForeground affects this point alone; the dashed line has its own flag.
	Renderer->DrawPoint(Location, Theme->ActiveInferencePointColor, Theme->ActiveInferencePointSize, static_cast<uint8>(PointFlags));

	const FVector2D Origin(Location.X, Location.Y);
	const FNearestDirection Nearest = FindNearestDirection(InferenceDirections, Origin, FVector2D(SnapLocation.X, SnapLocation.Y));
	const FLinearColor Color = GetLineColor(Theme->InferencePointData, InferenceDirections, Nearest.Direction);
	float Thickness = HoldsDirection(InferenceDirections, Nearest.Direction) ? Theme->InferencePointData.ActiveLineThickness
																			   : Theme->InferenceLineStyle.LineSize;
	if (bHighlighted)
	{
		Thickness *= 2.0f;
	}

	// Aiming at the foot rather than along the stored direction sends the line to the side the
	// snap location is on. With the origin at (0, 0), direction (1, 0) and a snap at (-5, 2), the
	// foot is (-5, 0) and the line runs towards negative X.
	const FVector2D Towards = Nearest.Projection - Origin;
	const double SquaredLength = Towards.SizeSquared();
	// A foot less than one unit away gives no usable side, and a foot on the origin would lead to
	// a division by zero.
	if (SquaredLength < 1.0)
	{
		return;
	}
	const FVector2D Unit = SquaredLength == 1.0 ? Towards : Towards / std::sqrt(SquaredLength);
	const FVector End = Location + FVector(Unit.X, Unit.Y, 0.0) * InferenceLineLength;
	// May be null, when there is no world or no player yet; the line is queued all the same.
	const APlayerController* PlayerController = GetWorld() != nullptr ? GetWorld()->GetFirstPlayerController() : nullptr;
	Renderer->AddDashedLine(EBFLineType::Dashed2, Theme->InferencePointLineTypeScale, Thickness, Color, Location, End, PlayerController,
		static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop), UBFLineBatchComponent::NoPriority);
}

IMPLEMENT_CLASS(ABFInferencePointActor, "/Script/Brackenfold")
{
	Class.Property("RootSceneComponent", &ThisClass::RootSceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("bForeground", &ThisClass::bForeground, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
