/*
 * Draws a level's calculated structural plan as flat lines while the camera is in plan mode.
 * Columns become rectangles, beams pairs of edge lines, toppings closed outlines and walls single
 * lines. Tick asks for camera, focus and visibility afresh each frame instead of keeping flags,
 * and returns early if a condition fails. It then gathers the frame's values in an FPlanContext
 * and hands the instances to the drawing helpers by role. The actor's mesh plays no part and is
 * kept hidden.
 */
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralLineDrawing.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <vector>

namespace
{
	// Lines are drawn only for a focus state that has bit 1 set.
	constexpr uint8 ShownFocusStates = 1;

	// d turned a quarter turn about Z.
	FVector TurnedAboutZ(const FVector& Direction) { return FVector(-Direction.Y, Direction.X, Direction.Z); }

	// Values shared by the helpers during one tick. The pointers are borrowed, so a context should
	// not be kept beyond the tick that built it.
	struct FPlanContext
	{
		const AActor* Actor = nullptr;
		ABFPlayerControllerV2* Controller = nullptr;
		FTransform Owner;
		double Height = 0.0;
		const UBFProjectData* Project = nullptr;

		void Line(const FVector& Start, const FVector& End, const FBFLineActorSettings& Style) const
		{
			BFStructuralLineDrawing::DrawLine(Actor, Controller, Start, End, Style);
		}
		// Replaces the position's own height with the level height, so columns and beams lie in
		// one plane. With a Height of 300, (100, 200, 37) becomes (100, 200, 300) before the owner
		// transform.
		FVector AtHeight(const FVector& Position) const { return Owner.TransformPosition(FVector(Position.X, Position.Y, Height)); }
	};

	// Builds the rectangle from UpVector, which carries the depth, and its quarter turn, which
	// carries the width. The vector should be flat and of unit length, as its length scales the
	// result. For (0, 1, 0), width 30 and depth 40, the corners lie 15 either side of the centre
	// in X and 20 in Y.
	void DrawColumn(const FPlanContext& Context, const FBFProductInstance& Instance, const FBFLineActorSettings& Style)
	{
		const FBFProductVariant* Variant = BFStructuralLineDrawing::FindVariant(Context.Project, Instance.VariantId);
		if (Variant == nullptr || Instance.PhysicalPositions.empty())
		{
			return;
		}
		const FVector Centre = Context.AtHeight(Instance.PhysicalPositions[0]);
		const FVector U = Instance.UpVector;
		const FVector W = TurnedAboutZ(U);
		const double HalfWidth = Variant->Width * 0.5;
		const double HalfDepth = Variant->Depth * 0.5;
		const FVector Corners[] = {Centre - W * HalfWidth + U * HalfDepth, Centre + W * HalfWidth + U * HalfDepth,
			Centre + W * HalfWidth - U * HalfDepth, Centre - W * HalfWidth - U * HalfDepth};
		// The corners are listed in order round the rectangle, and the modulo joins the last one
		// back to the first.
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Context.Line(Corners[Index], Corners[(Index + 1) % 4], Style);
		}
	}

	// Draws the two long edges and leaves the ends open. A beam from (0, 0) to (500, 0) with width
	// 20 has direction (1, 0), turned to (0, 1), so its edges run at Y 10 and Y -10.
	void DrawBeam(const FPlanContext& Context, const FBFProductInstance& Instance, const FBFLineActorSettings& Style)
	{
		const FBFProductVariant* Variant = BFStructuralLineDrawing::FindVariant(Context.Project, Instance.VariantId);
		if (Variant == nullptr || Instance.PhysicalPositions.size() < 2)
		{
			return;
		}
		const FVector A = Context.AtHeight(Instance.PhysicalPositions[0]);
		const FVector B = Context.AtHeight(Instance.PhysicalPositions[1]);
		// GetSafeNormal gives a zero vector when both ends coincide, so such a beam shrinks to a
		// point instead of dividing by zero.
		const FVector Offset = TurnedAboutZ((B - A).GetSafeNormal()) * (Variant->Width * 0.5);
		Context.Line(A + Offset, B + Offset, Style);
		Context.Line(A - Offset, B - Offset, Style);
	}

	// Draws the closed outline at height 0 of the owner, not at the level height used for columns
	// and beams. The last step wraps round to the first point, and an empty list draws nothing.
	void DrawTopping(const FPlanContext& Context, FBFProductInstance& Instance, const FBFLineActorSettings& Style)
	{
		const std::vector<FVector2D>& Points = Instance.Get2DLogicalPositions();
		for (size_t Index = 1; Index <= Points.size(); ++Index)
		{
			const FVector2D& From = Points[Index - 1];
			const FVector2D& To = Points[Index % Points.size()];
			Context.Line(Context.Owner.TransformPosition(FVector(From.X, From.Y, 0.0)), Context.Owner.TransformPosition(FVector(To.X, To.Y, 0.0)), Style);
		}
	}
}

UBFBaseDataObject* ABFCalculatedStructuralPlanActor::GetData() const { return LevelData.Get(); }

ABFPlayerControllerV2* ABFCalculatedStructuralPlanActor::GetPlayerController()
{
	return BFStructuralLineDrawing::GetPlayerController(this, PlayerController);
}

void ABFCalculatedStructuralPlanActor::PostInitializeComponents()
{
	// Set ahead of the base class's initialisation, so that any use made of it there already sees
	// this value.
	VisibleFocusStates = ShownFocusStates;
	Super::PostInitializeComponents();
}

void ABFCalculatedStructuralPlanActor::HandleVisibilityStateChangedInternal(
	const FBFVisibilityState& /*State*/, EBFFocusState /*FocusState*/, bool /*bShownInFocusState*/)
{
	// The arguments are ignored on purpose of the design: the mesh stays hidden in any state, and
	// whether lines appear is decided in Tick.
	bDataVizVisible = false;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(false, /*bPropagateToChildren=*/true);
	}
}

void ABFCalculatedStructuralPlanActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	ABFPlayerControllerV2* Controller = GetPlayerController();
	const ABFCameraPawn* Pawn = BFStructuralLineDrawing::GetCameraPawn(Controller);
	// The mode is read from the pawn's control component; without a pawn or that component the
	// view does not count as plan.
	const bool bPlan = Pawn != nullptr && Pawn->ControlComponent != nullptr && Pawn->ControlComponent->GetCameraMode() == EBFCameraMode::Plan;
	const std::vector<UBFFocusableDataObject*> Focusables = GetProjectFocusables();
	// The last focusable in the list is taken as the deepest, and its focus state decides for the
	// whole actor.
	const UBFFocusableDataObject* Deepest = Focusables.empty() ? nullptr : Focusables.back();
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(this);
	UBFProjectData* Project = LevelData != nullptr ? LevelData->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
	// A non-null Project also proves LevelData is set, which the unchecked uses of LevelData
	// further down depend on.
	if (!bPlan || Deepest == nullptr || FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	const FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
	const EBFFocusState FocusState = State.FocusChain.GetFocusState(Deepest);
	// Two conditions must hold: the project's focus chain contains a level, and the deepest
	// focusable is in one of the visible focus states.
	if (!FocusManager->GetFocusChain(Project).ContainsObjectOfType(Project, UBFLevelData::StaticClass())
		|| (static_cast<uint8>(FocusState) & VisibleFocusStates) == 0)
	{
		return;
	}
	const bool bSkeleton = BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::StructuralSkeleton);
	const bool bSlab = BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::StructuralSlab);
	const bool bWalls = BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::StructuralWalls);
	UBFCalculatedStructuralPlan* Plan = LevelData->CalculatedStructuralPlan.Get();
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	if (Plan == nullptr || Theme == nullptr)
	{
		return;
	}
	const FPlanContext Context{this, Controller, BFStructuralLineDrawing::GetOwnerTransform(this), LevelData->GetLevelHeight(), Project};
	// A role missing from the theme gives a null style, and elements of that role are then skipped
	// while the others are still drawn.
	const FBFLineActorSettings* ColumnStyle = Theme->StructuralRoleToLine.Find(EBFStructuralRole::Column);
	// Secondary beams are drawn in the primary beams' style.
	const FBFLineActorSettings* BeamStyle = Theme->StructuralRoleToLine.Find(EBFStructuralRole::PrimaryBeam);
	const FBFLineActorSettings* ToppingStyle = Theme->StructuralRoleToLine.Find(EBFStructuralRole::StructuralTopping);
	std::vector<FBFProductInstance*> Instances;
	Plan->Instances.GetInstances(Instances, Project);
	for (FBFProductInstance* Instance : Instances)
	{
		if (Instance == nullptr)
		{
			continue;
		}
		// Columns and beams follow the skeleton layer and toppings the slab layer. Other roles
		// fall to the default and draw nothing here, including Wall, whose lines come from
		// PlanViewWallLines below.
		switch (Instance->Role)
		{
		case EBFStructuralRole::Column:
			if (bSkeleton && ColumnStyle != nullptr)
			{
				DrawColumn(Context, *Instance, *ColumnStyle);
			}
			break;
		case EBFStructuralRole::PrimaryBeam:
		case EBFStructuralRole::SecondaryBeam:
			if (bSkeleton && BeamStyle != nullptr)
			{
				DrawBeam(Context, *Instance, *BeamStyle);
			}
			break;
		case EBFStructuralRole::StructuralTopping:
			if (bSlab && ToppingStyle != nullptr)
			{
				DrawTopping(Context, *Instance, *ToppingStyle);
			}
			break;
		default:
			break;
		}
	}
	const FBFLineActorSettings* WallStyle = Theme->StructuralRoleToLine.Find(EBFStructuralRole::Wall);
	if (bWalls && WallStyle != nullptr)
	{
		// Wall lines are separate segments from Start to End, drawn at height 0 of the owner like
		// the toppings and not joined into an outline.
		for (const FBFPlanViewWallLine& Wall : Plan->PlanViewWallLines)
		{
			Context.Line(Context.Owner.TransformPosition(FVector(Wall.Start.X, Wall.Start.Y, 0.0)),
				Context.Owner.TransformPosition(FVector(Wall.End.X, Wall.End.Y, 0.0)), *WallStyle);
		}
	}
}

IMPLEMENT_CLASS(ABFCalculatedStructuralPlanActor, "/Script/Brackenfold")
{
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("PlayerController", &ThisClass::PlayerController, CPF_NativeAccessSpecifierPrivate);
}
