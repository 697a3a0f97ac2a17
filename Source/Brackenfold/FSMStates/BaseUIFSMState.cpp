#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

ABFPlayerControllerV2* UBaseUIFSMState::GetPlayerController()
{
	if (ABFPlayerControllerV2* Cached = CachedPlayerController.Get())
	{
		return Cached;
	}
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (auto* Controller = Cast<ABFPlayerControllerV2>(Outer))
		{
			CachedPlayerController = Controller;
			return Controller;
		}
	}
	return nullptr;
}

UBFDataOwner* UBaseUIFSMState::GetDataOwner()
{
	ABFPlayerControllerV2* Controller = GetPlayerController();
	return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
}

UBFDataObjectChangeBroker* UBaseUIFSMState::GetChangeBroker()
{
	UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr ? Owner->Broker.Get() : nullptr;
}

UBFDesignCanvas* UBaseUIFSMState::GetFocusedDesignCanvas()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	if (Focus == nullptr || Project == nullptr)
	{
		return nullptr;
	}
	auto* Option = Cast<UBFTopLevelDesignOptionData>(Focus->GetFocusChain(Project).GetRootFocus(Project));
	return Option != nullptr ? Option->Canvas.Get() : nullptr;
}

IMPLEMENT_CLASS(UBaseUIFSMState, "/Script/Brackenfold")
{
	Class.Property("UIMode", &ThisClass::UIMode, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
