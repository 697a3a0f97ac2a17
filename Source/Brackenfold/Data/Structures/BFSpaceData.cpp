#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <algorithm>

UBFSpaceData::UBFSpaceData()
{
	OnChanged.SetName("UBFSpaceData::OnChanged");
	OnSpaceTypeChanged.SetName("UBFSpaceData::OnSpaceTypeChanged");
}

std::vector<TObjectPtr<UBFSpaceTypeData>> UBFSpaceData::GetAssignableSpaceTypes() const
{
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Project == nullptr || Project->Library == nullptr)
	{
		return {};
	}
	std::vector<TObjectPtr<UBFSpaceTypeData>> SpaceTypes = Project->Library->ProjectSpaceTypes;
	std::erase(SpaceTypes, nullptr);
	std::stable_sort(SpaceTypes.begin(), SpaceTypes.end(), [](const UBFSpaceTypeData* A, const UBFSpaceTypeData* B) {
		return FStringUtils::Compare(A->Name, B->Name, ESearchCase::IgnoreCase) < 0;
	});
	return SpaceTypes;
}

UBFSpaceTypeData* UBFSpaceData::GetSpaceType() const
{
	return SpaceTypeData != nullptr ? SpaceTypeData.Get() : GetDefaultSpaceType();
}

void UBFSpaceData::SetSpaceType(UBFSpaceTypeData* NewSpaceType)
{
	SpaceTypeData = NewSpaceType;
	OnSpaceTypeChanged.Broadcast("UBFSpaceData::SetSpaceType::OnSpaceTypeChanged");
}

bool UBFSpaceData::ContributesTo(EBFSpaceTypeContributionsFlags Flags) const
{
	const UBFSpaceTypeData* SpaceType = GetSpaceType();
	if (SpaceType == nullptr)
	{
		return false;
	}
	uint8 Contributions = 0;
	Contributions |= SpaceType->bSellableOrRentable ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::Rentable) : 0;
	Contributions |= SpaceType->bContributesToGFA ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::GrossFloorArea) : 0;
	Contributions |= SpaceType->bContributesToFAR ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::FloorAreaRatio) : 0;
	return (Contributions & static_cast<uint8>(Flags)) != 0;
}

UBFSpaceTypeData* UBFSpaceData::GetDefaultSpaceType() const
{
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	return Project != nullptr && Project->AppState != nullptr ? Project->AppState->DefaultProjectSpaceType.Get() : nullptr;
}

IMPLEMENT_CLASS(UBFSpaceData, "/Script/Brackenfold")
{
	constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
	constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Property("EdgeLoops", &ThisClass::EdgeLoops);
	Class.Property("Nodes", &ThisClass::Nodes);
	Class.Property("OwnerGuid", &ThisClass::OwnerGuid);
	Class.Property("TopologyHash", &ThisClass::TopologyHash);
	Class.Property("Area", &ThisClass::Area, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | WithDescriptor)
		.Meta("DisplayName", "Space Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Property("SpaceTypeData", &ThisClass::SpaceTypeData);
	Class.Property("bIsValid", &ThisClass::bIsValid);
	Class.Function("GetAssignableSpaceTypes", &ThisClass::GetAssignableSpaceTypes, {});
	Class
		.Function(
			"GetSpaceType", &ThisClass::GetSpaceType, {}, Getter | BFPropertyMarkers::GetterHasSetter | BFPropertyMarkers::GetterHasOptions)
		.Meta("DisplayName", "Space Type")
		.Meta("SetterFunction", "SetSpaceType")
		.Meta("OptionsFunction", "GetAssignableSpaceTypes")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Function("SetSpaceType", &ThisClass::SetSpaceType, {"NewSpaceType"});
}
