/*
 * Draws topping outlines in two stages that share three flags.
 * HandleVisibilityStateChangedInternal works the flags out from the camera mode, layers and focus;
 * Tick reads them and draws lines from the level's calculated structural plan. Clearing both
 * outline flags is therefore enough to stop the drawing from the next tick on. LevelData has to be
 * set before initialisation, or the style and focus settings are not applied.
 */
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralLineDrawing.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <vector>

namespace
{
	// 13 is 8 + 4 + 1, so the focus state bits 1, 4 and 8 count as shown and bit 2 does not.
	constexpr uint8 ShownFocusStates = 13;
}

UBFBaseDataObject* ABFCalculatedDeckActor::GetData() const { return LevelData.Get(); }

ABFPlayerControllerV2* ABFCalculatedDeckActor::GetPlayerController() { return BFStructuralLineDrawing::GetPlayerController(this, PlayerController); }

void ABFCalculatedDeckActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!IsValid(LevelData))
	{
		return;
	}
	ApplyStyleMaterial(&FBFTheme::SpaceMeshSelectionByDisplayMode);
	VisibleFocusStates = ShownFocusStates;
	LineSides = BFSegmentSides::Centre;
}

void ABFCalculatedDeckActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	using BFVisibilityLayers::IsSeeThrough;
	const bool bPlan = State.CameraMode == static_cast<int32>(EBFCameraMode::Plan);
	bDrawAllToppings = IsSeeThrough(State, EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements) || bPlan;
	if (!bShownInFocusState || !BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::StructuralSlab))
	{
		bDrawTopOutlines = false;
		bDrawBottomOutlines = false;
		return;
	}
	bool bTop = false;
	bool bBottom = false;
	// A stashed building keeps its stash: its levels are not asked for while it lasts.
	UBFBuildingData* Building = GetBuildingData();
	if (Building != nullptr && !Building->IsStashed())
	{
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building->GetLevels();
		// The list runs from the bottom level to the top one. In a building with a single level
		// both flags become true; with no building or a stashed one both stay false and the level
		// is treated as one in the middle.
		bTop = !Levels.empty() && Levels.back() == LevelData;
		bBottom = !Levels.empty() && Levels.front() == LevelData;
	}
	// Focus states are bit flags, so this tests for the bit instead of comparing for equality.
	const bool bFocused = (static_cast<uint8>(FocusState) & static_cast<uint8>(EBFFocusState::ImmediatelyFocused)) != 0;
	if (bPlan)
	{
		bDrawTopOutlines = bFocused;
		bDrawBottomOutlines = false;
		return;
	}
	const bool bEnvelopeSeeThrough = IsSeeThrough(State, EBFVisibilityLayerName::Envelope);
	const bool bProgramSeeThrough = IsSeeThrough(State, EBFVisibilityLayerName::Program);
	// An unfocused middle level shows top outlines when both envelope and program are see-through;
	// the top level needs just the envelope. Bottom outlines need a see-through envelope, or on
	// the bottom level a see-through program.
	bDrawTopOutlines = bFocused || (bEnvelopeSeeThrough && (bTop || bProgramSeeThrough));
	bDrawBottomOutlines = bEnvelopeSeeThrough || (bBottom && bProgramSeeThrough);
}

void ABFCalculatedDeckActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UBFCalculatedStructuralPlan* Plan = LevelData != nullptr ? LevelData->CalculatedStructuralPlan.Get() : nullptr;
	if ((!bDrawTopOutlines && !bDrawBottomOutlines) || Plan == nullptr)
	{
		return;
	}
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	const FBFLineActorSettings* ThemeStyle = Theme != nullptr ? Theme->StructuralRoleToLine.Find(EBFStructuralRole::StructuralTopping) : nullptr;
	if (ThemeStyle == nullptr)
	{
		return;
	}
	// Works on a copy, so the added depth bias flag does not leak into the shared theme.
	FBFLineActorSettings Style = *ThemeStyle;
	Style.RenderFlags |= static_cast<uint8>(EBFPrimitiveRenderFlags::DrawAddLittleDepthBias);

	ABFPlayerControllerV2* Controller = GetPlayerController();
	const ABFCameraPawn* Pawn = BFStructuralLineDrawing::GetCameraPawn(Controller);
	// Without a pawn the camera counts as being at height 0, so a level whose top is at 300 can
	// show bottom faces but no top faces.
	const double CameraZ = Pawn != nullptr ? Pawn->GetActorLocation().Z : 0.0;
	const FTransform Owner = BFStructuralLineDrawing::GetOwnerTransform(this);
	const double Height = LevelData->GetLevelHeight();
	const double LevelTop = Owner.TransformPosition(FVector(0.0, 0.0, Height)).Z;
	const double ActorZ = GetActorLocation().Z;
	const UBFProjectData* Project = LevelData->GetProjectData(/*bThroughDataOwner=*/false);

	std::vector<FBFProductInstance*> Instances;
	Plan->Instances.GetInstances(Instances, Project);
	for (FBFProductInstance* Instance : Instances)
	{
		// The check for empty positions also guards the front() call below.
		if (Instance == nullptr || Instance->Role != EBFStructuralRole::StructuralTopping || Instance->PhysicalPositions.empty())
		{
			continue;
		}
		// A topping without its variant has no thickness: its bottom face is all there is to draw.
		const FBFProductVariant* Variant = BFStructuralLineDrawing::FindVariant(Project, Instance->VariantId);
		// The first position gives the height of the whole face. Taking off the actor's height
		// avoids counting it twice once the owner transform is applied: 310 with the actor at 300
		// gives 10, and a thickness of 5 puts the top face at 15.
		const double FaceZ = Instance->PhysicalPositions.front().Z - ActorZ;
		std::vector<double> Heights;
		// With the level's top at 300, a camera at 1000 gets top faces, one at 100 gets bottom
		// faces, and one at exactly 300 can get both. Unless all toppings are drawn, the top
		// outline is limited to the top of a stack and the bottom outline to its bottom.
		if (Variant != nullptr && bDrawTopOutlines && (Instance->bTopOfStack || bDrawAllToppings) && LevelTop <= CameraZ)
		{
			Heights.push_back(FaceZ + Variant->Thickness);
		}
		if (bDrawBottomOutlines && (Instance->bBottomOfStack || bDrawAllToppings) && CameraZ <= LevelTop)
		{
			Heights.push_back(FaceZ);
		}
		const std::vector<FVector2D>& Points = Instance->Get2DLogicalPositions();
		const FVector& Offset = Instance->DisplayOffset;
		// The modulo closes the outline: with 4 points, index 4 joins point 3 back to point 0. An
		// empty list draws nothing.
		for (size_t Index = 1; Index <= Points.size(); ++Index)
		{
			const FVector2D& From = Points[Index - 1];
			const FVector2D& To = Points[Index % Points.size()];
			for (const double Z : Heights)
			{
				// The display offset is added before the owner transform, so it turns and scales
				// with the owner.
				BFStructuralLineDrawing::DrawLine(this, Controller, Owner.TransformPosition(FVector(From.X + Offset.X, From.Y + Offset.Y, Z + Offset.Z)),
					Owner.TransformPosition(FVector(To.X + Offset.X, To.Y + Offset.Y, Z + Offset.Z)), Style);
			}
		}
	}
}

IMPLEMENT_CLASS(ABFCalculatedDeckActor, "/Script/Brackenfold")
{
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("PlayerController", &ThisClass::PlayerController, CPF_Protected);
}
