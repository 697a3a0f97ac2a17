#include "Source/Brackenfold/Data/BFFocusManager.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

UBFFocusManager::UBFFocusManager()
{
	OnFocusChanged.SetName("FBFFocusManager::OnFocusChanged");
	OnFocusRootChanged.SetName("FBFFocusManager::OnFocusRootChanged");
}

void UBFFocusManager::SetDataOwner(UBFDataOwner* InDataOwner)
{
	DataOwner = InDataOwner;
	if (InDataOwner == nullptr || InDataOwner->Broker == nullptr)
	{
		return;
	}
	InDataOwner->Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::FocusDesignOptionRemoved))
		.WithClassFilter<UBFTopLevelDesignOptionData>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Removed)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleDesignOptionRemovedFromBroker)
		.Done();
}

FBFFocusChain& UBFFocusManager::GetFocusChain(UBFProjectData* Project)
{
	(void)Project;
	return FocusChain;
}

bool UBFFocusManager::SetNewFocusChain(UBFProjectData* Project, std::vector<UBFFocusableDataObject*> Focusables)
{
	FBFFocusChain& Chain = GetFocusChain(Project);
	Chain.Entries.clear();
	for (const UBFFocusableDataObject* Focusable : Focusables)
	{
		Chain.Entries.emplace_back(Focusable != nullptr ? Focusable->GetObjectId() : FGuid());
	}
	return true;
}

void UBFFocusManager::HandleDesignOptionRemovedFromBroker(UBFTopLevelDesignOptionData* DesignOption)
{
	(void)DesignOption;
	const UBFDataOwner* Owner = DataOwner.Get();
	HandleDesignOptionRemoved(Owner != nullptr ? Owner->ProjectData.Get() : nullptr);
}

void UBFFocusManager::HandleDesignOptionRemoved(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	if (Project->DesignOptions.empty())
	{
		Project->AddDesignOption(nullptr);
	}
	const FBFFocusChain& Chain = GetFocusChain(Project);
	const bool bOptionFocused = std::any_of(Project->DesignOptions.begin(), Project->DesignOptions.end(),
		[&Chain](const UBFTopLevelDesignOptionData* Option) { return Chain.Contains(Option); });
	if (Chain.Entries.empty() || bOptionFocused || Project->DesignOptions.empty())
	{
		return;
	}
	UBFTopLevelDesignOptionData* FirstOption = Project->DesignOptions.front();
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash) && FirstOption != nullptr && FirstOption->Canvas != nullptr)
	{
		for (const TScriptInterface<IBFPlaceableData>& Placed : FirstOption->Canvas->GetPlacedObjects())
		{
			const UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Placed.GetObject());
			UBFBuildingData* Building = Placement != nullptr ? Placement->BuildingDesign.Get() : nullptr;
			if (Building != nullptr && Building->IsStashed())
			{
				Building->Unstash();
			}
		}
	}
	SetNewFocusChain(Project, {FirstOption});
	Project->DeleteUnplacedBuildingDesigns();
}

IMPLEMENT_CLASS(UBFFocusManager, "/Script/Brackenfold")
{
}
