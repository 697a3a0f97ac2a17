#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

UBFToolsManagerComponent::UBFToolsManagerComponent()
{
	SelectionData = CreateDefaultSubobject<UBFSelectionData>("SelectionDataObject");
	FocusManager = CreateDefaultSubobject<UBFFocusManager>("FocusManager");
}

void UBFToolsManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	if (FocusManager != nullptr)
	{
		FocusManager->SetDataOwner(GetDataOwner());
	}
}

UBFDataOwner* UBFToolsManagerComponent::GetDataOwner() const
{
	const ABFPlayerControllerV2* Controller = GetOwner<ABFPlayerControllerV2>();
	return Controller ? Controller->ProjectDataOwner.Get() : nullptr;
}

UBFProjectData* UBFToolsManagerComponent::GetProjectData() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->ProjectData.Get() : nullptr;
}

UBFDataObjectChangeBroker* UBFToolsManagerComponent::GetChangeBroker() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->Broker.Get() : nullptr;
}

UBFProjectHistoryData* UBFToolsManagerComponent::GetProjectHistory() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->ProjectHistory.Get() : nullptr;
}

UBFDesignCanvas* UBFToolsManagerComponent::GetActiveCanvas() const
{
	UBFProjectData* Project = GetProjectData();
	// A project without design options holds no focus.
	if (Project == nullptr || FocusManager == nullptr || Project->DesignOptions.empty())
	{
		return nullptr;
	}
	const std::vector<UBFBaseDataObject*> Focusables = FocusManager->GetFocusChain(Project).GetFocusables(Project);
	const UBFTopLevelDesignOptionData* Root = Focusables.empty() ? nullptr : Cast<UBFTopLevelDesignOptionData>(Focusables.front());
	return Root ? Root->Canvas.Get() : nullptr;
}

IMPLEMENT_CLASS(UBFToolsManagerComponent, "/Script/Brackenfold")
{
	Class.Property("SelectionData", &ThisClass::SelectionData);
	Class.Property("FocusManager", &ThisClass::FocusManager);
	Class.Property("bNewPolyLinesWithHighestPriority", &ThisClass::bNewPolyLinesWithHighestPriority);
	Class.Property("CurrentLineReferenceFlags", &ThisClass::CurrentLineReferenceFlags);
}
