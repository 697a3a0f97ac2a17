#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"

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

IMPLEMENT_CLASS(UBFToolsManagerComponent, "/Script/Brackenfold")
{
	Class.Property("bNewPolyLinesWithHighestPriority", &ThisClass::bNewPolyLinesWithHighestPriority);
	Class.Property("CurrentLineReferenceFlags", &ThisClass::CurrentLineReferenceFlags);
}
