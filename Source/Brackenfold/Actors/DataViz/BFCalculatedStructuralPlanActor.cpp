#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"

UBFBaseDataObject* ABFCalculatedStructuralPlanActor::GetData() const { return LevelData.Get(); }

void ABFCalculatedStructuralPlanActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& /*State*/, EBFFocusState /*FocusState*/, bool /*bShownInFocusState*/)
{
	bDataVizVisible = false;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(false, /*bPropagateToChildren=*/true);
	}
}

IMPLEMENT_CLASS(ABFCalculatedStructuralPlanActor, "/Script/Brackenfold")
{
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("PlayerController", &ThisClass::PlayerController, CPF_NativeAccessSpecifierPrivate);
}
