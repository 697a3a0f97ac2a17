#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"

UBFBaseDataObject* ABFCalculatedDeckActor::GetData() const { return LevelData.Get(); }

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
	if (UBFBuildingData* Building = GetBuildingData())
	{
		Building->EnsureUnstashed();
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building->GetLevels();
		bTop = !Levels.empty() && Levels.back() == LevelData;
		bBottom = !Levels.empty() && Levels.front() == LevelData;
	}
	const bool bFocused = (static_cast<uint8>(FocusState) & static_cast<uint8>(EBFFocusState::ImmediatelyFocused)) != 0;
	if (bPlan)
	{
		bDrawTopOutlines = bFocused;
		bDrawBottomOutlines = false;
		return;
	}
	const bool bEnvelopeSeeThrough = IsSeeThrough(State, EBFVisibilityLayerName::Envelope);
	const bool bProgramSeeThrough = IsSeeThrough(State, EBFVisibilityLayerName::Program);
	bDrawTopOutlines = bFocused || (bEnvelopeSeeThrough && (bTop || bProgramSeeThrough));
	bDrawBottomOutlines = bEnvelopeSeeThrough || (bBottom && bProgramSeeThrough);
}

IMPLEMENT_CLASS(ABFCalculatedDeckActor, "/Script/Brackenfold")
{
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("PlayerController", &ThisClass::PlayerController, CPF_Protected);
}
