#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include <algorithm>
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"

UBFBaseDataObject* ABFCosmeticRoofActor::GetData() const { return BuildingData.Get(); }

void ABFCosmeticRoofActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	bool bShown = bShownInFocusState && BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::Envelope);
	if (bShownInFocusState)
	{
		UBFLevelData* Level = GetLevelData();
		if (Level == nullptr)
		{
			return;
		}
		// No roof between the storeys of one key plan.
		const UBFLevelData* Above = GetLevelAbove(Level);
		if (Above != nullptr && Above->KeyPlan == Level->KeyPlan)
		{
			bShown = false;
		}
	}
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	bShown ? (void)ShowContent() : HideContent();
}

UBFLevelData* ABFCosmeticRoofActor::GetLevelAbove(const UBFLevelData* Level) const
{
	if (BuildingData == nullptr)
	{
		return nullptr;
	}
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = BuildingData->GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	if (Found == Levels.end() || Found + 1 == Levels.end())
	{
		return nullptr;
	}
	return (Found + 1)->Get();
}

IMPLEMENT_CLASS(ABFCosmeticRoofActor, "/Script/Brackenfold")
{
	Class.Property("BuildingData", &ThisClass::BuildingData);
}
