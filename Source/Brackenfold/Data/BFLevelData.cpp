#include "Source/Brackenfold/Data/BFLevelData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFFixedNames.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>

UBFLevelData::UBFLevelData()
{
	OnChanged.SetName("UBFLevelData::OnChanged");
	OnLevelChanged.SetName("UBFLevelData::OnLevelChanged");
	OnLevelNameChanged.SetName("UBFLevelData::OnLevelNameChanged");
	OnOverriddenLevelHeightChanged.SetName("UBFLevelData::OnOverriddenLevelHeightChanged");
	OnSelectionStateChanged.SetName("UBFLevelData::OnSelectionStateChanged");
}

UBFBuildingData* UBFLevelData::GetBuilding() const
{
	return Cast<UBFBuildingData>(GetTypedOuter(UBFBuildingData::StaticClass()));
}

int32 UBFLevelData::GetFloorNumber()
{
	const UBFBuildingData* Building = GetBuilding();
	if (Building == nullptr)
	{
		return 0;
	}
	const auto& Levels = Building->GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), this);
	const int32 Index = Found == Levels.end() ? 0 : static_cast<int32>(Found - Levels.begin());
	return Building->LowestFloorNumber + Index;
}

float UBFLevelData::GetLevelHeight() const
{
	if (OverriddenLevelHeight > 0.0f)
	{
		return OverriddenLevelHeight;
	}
	const UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetDefaultLevelHeight() : 0.0f;
}

void UBFLevelData::SetOverriddenLevelHeight(float NewLevelHeight)
{
	if (OverriddenLevelHeight == NewLevelHeight)
	{
		return;
	}
	OverriddenLevelHeight = NewLevelHeight;
	OnOverriddenLevelHeightChanged.Broadcast("UBFLevelData::SetOverriddenLevelHeight::OnOverriddenLevelHeightChanged", this);
	OnLevelChanged.Broadcast("UBFLevelData::SetOverriddenLevelHeight::OnLevelChanged", this);
}

float UBFLevelData::GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags Flags) const
{
	if (KeyPlan == nullptr)
	{
		return 0.0f;
	}
	float Area = 0.0f;
	for (const TObjectPtr<UBFSpaceData>& Space : KeyPlan->Spaces)
	{
		if (!IsValid(Space.Get()))
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			continue;
		}
		Area += Space->ContributesTo(Flags) ? Space->Area : 0.0f;
	}
	return Area;
}

std::vector<TObjectPtr<UBFKeyPlanData>> UBFLevelData::GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries)
{
	OutAdditionalEntries.Add(FBFDataSourceValue::FromName(BFFixedNames::NewKeyPlan, EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross));
	const UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetKeyPlans() : std::vector<TObjectPtr<UBFKeyPlanData>>{};
}

bool UBFLevelData::ApplyKeyPlanChoice(std::string_view ChoiceName)
{
	UBFBuildingData* Building = GetBuilding();
	if (ChoiceName != BFFixedNames::NewKeyPlan || Building == nullptr)
	{
		return false;
	}
	UBFKeyPlanData* NewKeyPlan = NewObject<UBFKeyPlanData>(Building);
	NewKeyPlan->RegisterAsNewObject();
	Building->AddKeyPlan(NewKeyPlan);
	KeyPlan = NewKeyPlan;
	OnLevelChanged.Broadcast("UBFLevelData::ApplyKeyPlanChoice::OnLevelChanged", this);
	return true;
}

IMPLEMENT_CLASS(UBFLevelData, "/Script/Brackenfold")
{
	constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
	constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Property("LevelName", &ThisClass::LevelName, CPF_Edit | CPF_BlueprintVisible | WithDescriptor)
		.Meta("DisplayName", "Name")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	Class.Property("OverriddenLevelHeight", &ThisClass::OverriddenLevelHeight, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("KeyPlan", &ThisClass::KeyPlan,
			 CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | WithDescriptor | BFPropertyMarkers::HasChoices |
				 BFPropertyMarkers::OrderedChildren)
		.Meta("DisplayName", "Key Plan")
		.Meta("OptionsFunction", "GetRelevantKeyPlans")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Property("CalculatedStructuralPlan", &ThisClass::CalculatedStructuralPlan);
	Class.Function("GetFloorNumber", &ThisClass::GetFloorNumber, {});
	Class.Function("GetLevelHeight", &ThisClass::GetLevelHeight, {}, Getter | BFPropertyMarkers::GetterHasSetter)
		.Meta("DisplayName", "Level Height")
		.Meta("SetterFunction", "SetOverriddenLevelHeight")
		.Meta("Descriptor", "Type=Property, Unit=Length");
	Class.Function("GetRelevantKeyPlans", &ThisClass::GetRelevantKeyPlans, {"OutAdditionalEntries"});
	Class.Function("SetOverriddenLevelHeight", &ThisClass::SetOverriddenLevelHeight, {"NewLevelHeight"});
}
