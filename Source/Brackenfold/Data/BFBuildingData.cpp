#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"

#include <algorithm>

namespace
{
// The building's height and level geometry changed.
constexpr uint16 HeightChangeFlags = 0x60;
}

UBFBuildingData::UBFBuildingData()
{
	OnChanged.SetName("UBFBuildingData::OnChanged");
	OnLevelFocused.SetName("UBFBuildingData::OnLevelFocused");
	OnBuildingAreaChanged.SetName("UBFBuildingData::OnBuildingAreaChanged");
}

float UBFBuildingData::GetBuildingFootprintArea()
{
	return CalculatedData != nullptr ? CalculatedData->BuildingFootprintArea : 0.0f;
}

float UBFBuildingData::GetGrossFloorArea() const
{
	float Area = 0.0f;
	for (const UBFLevelData* Level : Levels)
	{
		Area += Level != nullptr ? Level->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::GrossFloorArea) : 0.0f;
	}
	return Area;
}

int32 UBFBuildingData::GetLevelCount()
{
	return static_cast<int32>(Levels.size());
}

float UBFBuildingData::GetTotalBuildingHeight()
{
	float Height = 0.0f;
	for (const UBFLevelData* Level : Levels)
	{
		Height += Level != nullptr ? Level->GetLevelHeight() : 0.0f;
	}
	return Height;
}

void UBFBuildingData::SetDefaultLevelHeight(float NewHeight)
{
	DefaultLevelHeight = NewHeight;
}

void UBFBuildingData::OnBrackenfoldPropertyChanged(const FProperty* Property)
{
	Super::OnBrackenfoldPropertyChanged(Property);
	if (Property == nullptr || Property->GetFName() != FName("DefaultLevelHeight"))
	{
		return;
	}
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	QueueHeightPipelines();
	PublishChange(HeightChangeFlags);
}

void UBFBuildingData::QueueHeightPipelines()
{
	QueueStructuralProductsPipeline();
	if (!IsStashed())
	{
		FBFBuildingAreaPipelineManager::Get().QueueBuilding(this, true);
	}
}

void UBFBuildingData::QueueStructuralProductsPipeline()
{
	if (!IsStashed())
	{
		FBFStructuralProductsPipelineManager::Get().QueueBuilding(this, true);
	}
}

bool UBFBuildingData::IsStashed() const
{
	const UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr && Owner->StashedBuildings.Contains(GetObjectId());
}

void UBFBuildingData::Unstash()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->StashedBuildings.Remove(GetObjectId());
	}
}

void UBFBuildingData::Stash()
{
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner == nullptr)
	{
		return;
	}
	if (IsStashed())
	{
		BF_REPORT_FAILED_ASSERTION("At attempt was made to stash a building that was already stashed");
		return;
	}
	Owner->StashedBuildings.Add(GetObjectId(), FBFStashedBuildingData());
}

void UBFBuildingData::UpdateSharedState()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(FBFCrdtChangePath());
	}
}

void UBFBuildingData::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	for (UBFLevelData* Level : std::vector<TObjectPtr<UBFLevelData>>(Levels))
	{
		BindLevel(Level);
	}
}

void UBFBuildingData::BindLevel(UBFLevelData* Level)
{
	if (Level == nullptr)
	{
		return;
	}
	UnbindLevel(Level);
	Level->OnGainedFocus.AddUObject(this, &ThisClass::HandleLevelGainedFocus);
	Level->OnLostFocus.AddUObject(this, &ThisClass::HandleLevelLostFocus);
	Level->OnLevelChanged.AddUObject(this, &ThisClass::HandleLevelChanged);
	Level->OnOverriddenLevelHeightChanged.AddUObject(this, &ThisClass::HandleLevelHeightChanged);
	Level->DeletionOverride.BindWeakLambda(this, [this](UObject* Deleted) {
		std::erase(Levels, Deleted);
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Deleted))
		{
			Deleteable->StartDeletion(Deleted);
		}
	});
	// One such handler per level, however often the building binds.
	Level->OnPostDeletion.RemoveAll(static_cast<const UObject*>(this));
	Level->OnPostDeletion.AddWeakLambda(this, [this](UObject* Deleted) { UnbindLevel(Cast<UBFLevelData>(Deleted)); });
}

void UBFBuildingData::UnbindLevel(UBFLevelData* Level)
{
	if (Level == nullptr)
	{
		return;
	}
	const UObject* Self = this;
	Level->OnGainedFocus.RemoveAll(Self);
	Level->OnLostFocus.RemoveAll(Self);
	Level->OnLevelChanged.RemoveAll(Self);
	Level->OnOverriddenLevelHeightChanged.RemoveAll(Self);
}

void UBFBuildingData::HandleLevelGainedFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager)
{
	(void)FocusManager;
	OnLevelFocused.Broadcast("UBFBuildingData::HandleLevelGainedFocus::OnLevelFocused", Cast<UBFLevelData>(Level));
}

void UBFBuildingData::HandleLevelLostFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager)
{
	(void)Level;
	(void)FocusManager;
	OnLevelFocused.Broadcast("UBFBuildingData::HandleLevelLostFocus::OnLevelFocused", nullptr);
}

void UBFBuildingData::HandleLevelChanged(UBFLevelData* Level)
{
	(void)Level;
	OnBuildingAreaChanged.Broadcast("UBFBuildingData::HandleLevelChanged::OnBuildingAreaChanged", this);
	// OnChanged keeps the trace name it has.
	FBFScopedEvent Scope("UBFBuildingData::HandleLevelChanged::OnChanged");
	OnChanged.GetDelegate().Broadcast(this);
}

void UBFBuildingData::HandleLevelHeightChanged(UBFLevelData* Level)
{
	(void)Level;
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	QueueHeightPipelines();
	PublishChange(HeightChangeFlags);
	FBFScopedEvent Scope("UBFBuildingData::HandleLevelHeightChanged::OnChanged");
	OnChanged.GetDelegate().Broadcast(this);
}

void UBFBuildingData::AddLevel(UBFLevelData* Level)
{
	if (Level != nullptr && std::find(Levels.begin(), Levels.end(), Level) == Levels.end())
	{
		Levels.emplace_back(Level);
	}
}

bool UBFBuildingData::RemoveLevel(UBFLevelData* Level)
{
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	if (Found == Levels.end())
	{
		return false;
	}
	Levels.erase(Found);
	return true;
}

void UBFBuildingData::AddKeyPlan(UBFKeyPlanData* KeyPlan)
{
	if (KeyPlan != nullptr && std::find(KeyPlans.begin(), KeyPlans.end(), KeyPlan) == KeyPlans.end())
	{
		KeyPlans.emplace_back(KeyPlan);
	}
}

IMPLEMENT_CLASS(UBFBuildingData, "/Script/Brackenfold")
{
	constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
	constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasSpatialCacheHook>();
	Class.Property("CalculatedData", &ThisClass::CalculatedData);
	Class.Property("BuildingDescription", &ThisClass::BuildingDescription, WithDescriptor)
		.Meta("DisplayName", "Description")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	Class.Property("SnapShot", &ThisClass::SnapShot);
	Class.Property("LowestFloorNumber", &ThisClass::LowestFloorNumber);
	Class.Property("DefaultLevelHeight", &ThisClass::DefaultLevelHeight, CPF_NativeAccessSpecifierPrivate);
	Class.Property("StructuralData", &ThisClass::StructuralData);
	Class.Property("KeyPlans", &ThisClass::KeyPlans, CPF_NativeAccessSpecifierPrivate | BFPropertyMarkers::OrderedChildren);
	Class.Property("Levels", &ThisClass::Levels, CPF_NativeAccessSpecifierPrivate | BFPropertyMarkers::OrderedChildren);
	Class.Property("MinimumDoubleBeamDistance", &ThisClass::MinimumDoubleBeamDistance);
	Class.Property("CreationTime", &ThisClass::CreationTime);
	Class.Property("CurrentGravityHash", &ThisClass::CurrentGravityHash);
	Class.Property("LastGravityResultsHash", &ThisClass::LastGravityResultsHash);
	Class.Property("ProductInstancesLastUpdatedAt", &ThisClass::ProductInstancesLastUpdatedAt);
	Class.Property("ProductInstanceStyles", &ThisClass::ProductInstanceStyles, CPF_NativeAccessSpecifierProtected);
	Class.Function("GetBuildingFootprintArea", &ThisClass::GetBuildingFootprintArea, {}, Getter)
		.Meta("DisplayName", "Footprint Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Function("GetDefaultLevelHeight", &ThisClass::GetDefaultLevelHeight, {}, Getter | BFPropertyMarkers::GetterHasSetter)
		.Meta("DisplayName", "Default Level Height")
		.Meta("SetterFunction", "SetDefaultLevelHeight")
		.Meta("Descriptor", "Type=Property, Unit=Length");
	Class.Function("GetGrossFloorArea", &ThisClass::GetGrossFloorArea, {}, Getter)
		.Meta("DisplayName", "Gross Floor Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Function("GetLevelCount", &ThisClass::GetLevelCount, {}, Getter)
		.Meta("DisplayName", "Level Count")
		.Meta("Descriptor", "Type=Property, Unit=Whole");
	Class.Function("GetTotalBuildingHeight", &ThisClass::GetTotalBuildingHeight, {}, Getter)
		.Meta("DisplayName", "Building Height")
		.Meta("Descriptor", "Type=Property, Unit=Length");
	Class.Function("SetDefaultLevelHeight", &ThisClass::SetDefaultLevelHeight, {"NewHeight"});
}
