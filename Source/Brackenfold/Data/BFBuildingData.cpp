/*
 * Works out a building's areas, heights and level order from its level list, and turns events of
 * its levels into events of its own. The area, height and order calculations reach the list
 * through GetLevels, which unstashes the building first, while binding and editing work on the
 * stored list as it stands. List order carries meaning: floor numbers, elevations and the
 * questions about neighbours come from a level's position, lowest first. Height changes queue the
 * analysis pipelines and publish to the change broker, and the methods that add or remove entries
 * report changed references to it.
 */
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <algorithm>
#include <optional>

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

namespace
{
// The key plan's outline: the boundary polyline's nodes wound as an outer ring; none for a key
// plan without a boundary polyline.
std::optional<FBFRing2D> OutlineOf(const UBFKeyPlanData* KeyPlan)
{
	const UBFPolyLineData* Boundary = KeyPlan != nullptr ? KeyPlan->GetBoundaryPolyline() : nullptr;
	if (Boundary == nullptr)
	{
		return std::nullopt;
	}
	std::vector<FVector2D> Points;
	for (const UBFNodeData* Node : Boundary->GetNodes())
	{
		if (Node != nullptr)
		{
			Points.push_back(Node->GetNodeCoords());
		}
	}
	FBFRing2D Ring = FBFRing2D::FromRawPoints(std::move(Points));
	Ring.EnforceWinding();
	return Ring;
}

float AreaOf(const FBFRing2D& Ring)
{
	// Only the outer points are passed on, so a polygon handed in is measured without its holes.
	return BFUtils2D::CalculateAreaWithHoles({Ring.Points});
}

// Whether the union of A and B, which the boolean engine answers by its outer boundary alone,
// encloses a hole: its outline then covers more than A and B do together.
bool UnionEnclosesHole(const FBFPolygon2D& Union, const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	// Without a hole the outline equals A plus B minus their overlap. With A and B of 60 each and
	// an overlap of 20, Covered is 100; an outline of 120 then leaves 20, well above the tolerance
	// of 1.012, so a hole is reported.
	double Covered = static_cast<double>(AreaOf(A)) + AreaOf(B);
	for (const FBFPolygon2D& Overlap : BFUtils2D::IntersectPolygons(A, B))
	{
		Covered -= Overlap.GetArea();
	}
	const double Outline = AreaOf(Union);
	// The margin, one unit of area plus a ten-thousandth of the outline, absorbs rounding; a hole
	// smaller than that counts as none.
	return Outline - Covered > 1.0 + 1e-4 * Outline;
}
}

// Unites the key plans' outlines step by step and measures the result. A key plan used by several
// levels enters once, and one without a boundary polyline is left out, which is why OutlineOf is
// dereferenced unchecked below.
float UBFBuildingData::GetBuildingFootprintArea()
{
	std::vector<const UBFKeyPlanData*> Distinct;
	for (const UBFLevelData* Level : GetLevels())
	{
		const UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
		if (KeyPlan != nullptr && KeyPlan->GetBoundaryPolyline() != nullptr && std::find(Distinct.begin(), Distinct.end(), KeyPlan) == Distinct.end())
		{
			Distinct.push_back(KeyPlan);
		}
	}
	if (Distinct.empty())
	{
		return 0.0f;
	}
	const float LowestArea = AreaOf(*OutlineOf(Distinct.front()));
	FBFPolygon2D Accumulated({OutlineOf(Distinct.front())->Points});
	for (std::size_t Index = 1; Index < Distinct.size(); ++Index)
	{
		const FBFPolygon2D Next({OutlineOf(Distinct[Index])->Points});
		std::vector<FBFPolygon2D> Union = BFUtils2D::UnionTwoPolygons(Next, Accumulated);
		// A union in several pieces or around a hole has no single outline to go on with, so the
		// answer falls back to the first key plan's area, even when earlier unions succeeded.
		if (Union.size() != 1 || !Union.front().Holes.empty() || UnionEnclosesHole(Union.front(), Next, Accumulated))
		{
			return LowestArea;
		}
		Accumulated = std::move(Union.front());
	}
	return Distinct.size() == 1 ? LowestArea : AreaOf(Accumulated);
}

float UBFBuildingData::GetGrossFloorArea()
{
	float Area = 0.0f;
	for (const UBFLevelData* Level : GetLevels())
	{
		// Added per level, so levels that share a key plan each contribute, unlike in the
		// footprint.
		Area += Level != nullptr ? Level->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::GrossFloorArea) : 0.0f;
	}
	return Area;
}

int32 UBFBuildingData::GetLevelCount() const
{
	return static_cast<int32>(Levels.size());
}

float UBFBuildingData::GetTotalBuildingHeight()
{
	float Height = 0.0f;
	for (const UBFLevelData* Level : GetLevels())
	{
		Height += Level != nullptr ? Level->GetLevelHeight() : 0.0f;
	}
	return Height;
}

// Sums the heights of the levels listed before the one asked for: with heights 3, 4 and 3 the
// third level answers 7. A key that matches no level answers 0, the same as the lowest level.
float UBFBuildingData::GetLevelElevation(const FBFDataObjectKey& LevelKey)
{
	float Elevation = 0.0f;
	for (const UBFLevelData* Level : GetLevels())
	{
		if (Level == nullptr)
		{
			continue;
		}
		// By GUID: two levels whose GUID hashes collide keep their own elevations.
		if (Level->GetObjectId() == LevelKey.GetId())
		{
			return Elevation;
		}
		Elevation += Level->GetLevelHeight();
	}
	return 0.0f;
}

int32 UBFBuildingData::GetLevelNumber(const UBFLevelData* Level)
{
	const auto& Listed = GetLevels();
	const auto Found = std::find(Listed.begin(), Listed.end(), Level);
	if (Level == nullptr || Found == Listed.end())
	{
		// One below the lowest listed number, so it cannot be taken for a listed level. With
		// LowestFloorNumber at -1 it is -2, so a negative number alone does not mark an unknown
		// level.
		return LowestFloorNumber - 1;
	}
	return LowestFloorNumber + static_cast<int32>(Found - Listed.begin());
}

UBFLevelData* UBFBuildingData::GetLevelBelow(const UBFLevelData* Level)
{
	const auto& Listed = GetLevels();
	const auto Found = std::find(Listed.begin(), Listed.end(), Level);
	// The level numbered 0 answers null even when levels are listed under it: with
	// LowestFloorNumber at -2 the third level is number 0 and has no level below.
	if (Level == nullptr || Found == Listed.end() || Found == Listed.begin() || GetLevelNumber(Level) == 0)
	{
		return nullptr;
	}
	return (Found - 1)->Get();
}

bool UBFBuildingData::IsLevelAbove(const UBFLevelData* Lower, const UBFLevelData* Upper)
{
	const auto& Listed = GetLevels();
	const auto FoundLower = std::find(Listed.begin(), Listed.end(), Lower);
	if (Lower == nullptr || Upper == nullptr || FoundLower == Listed.end())
	{
		return false;
	}
	// Starting one past Lower makes the order strict, so a level is not above itself; an unlisted
	// Upper answers false as well.
	return std::find(FoundLower + 1, Listed.end(), Upper) != Listed.end();
}

// Stores the height and queues the change with the data owner; the pipelines and the broker are
// served in OnBrackenfoldPropertyChanged, not here.
void UBFBuildingData::SetDefaultLevelHeight(float NewHeight)
{
	DefaultLevelHeight = NewHeight;
	UpdateSharedState();
}

void UBFBuildingData::OnBrackenfoldPropertyChanged(const FProperty* Property)
{
	Super::OnBrackenfoldPropertyChanged(Property);
	// The base has already broadcast the change whatever the property; the height work below is
	// for this one alone. The text must match the name under which the property is registered in
	// IMPLEMENT_CLASS.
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
	// This call makes its own stashed check and the area pipeline gets its check here, so a
	// stashed building enters neither queue and is not unstashed for it.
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

const std::vector<TObjectPtr<UBFLevelData>>& UBFBuildingData::GetLevels()
{
	// Unstashing comes first because the caller gets a reference to the member itself, not a copy.
	// Adding or removing levels while iterating over it would invalidate the iteration.
	EnsureUnstashed();
	return Levels;
}

const std::vector<TObjectPtr<UBFKeyPlanData>>& UBFBuildingData::GetKeyPlans()
{
	EnsureUnstashed();
	return KeyPlans;
}

void UBFBuildingData::UpdateSharedState()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

void UBFBuildingData::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	// The loop runs over a copy, so a change to Levels during binding cannot invalidate it.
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
	// Unbinding first leaves one handler of each kind when a level is bound again.
	UnbindLevel(Level);
	Level->OnGainedFocus.AddUObject(this, &ThisClass::HandleLevelGainedFocus);
	Level->OnLostFocus.AddUObject(this, &ThisClass::HandleLevelLostFocus);
	Level->OnLevelChanged.AddUObject(this, &ThisClass::HandleLevelChanged);
	Level->OnOverriddenLevelHeightChanged.AddUObject(this, &ThisClass::HandleLevelHeightChanged);
	Level->DeletionOverride.BindWeakLambda(this, [this](UObject* Deleted) {
		// The level leaves the list before its deletion starts, so code run by StartDeletion no
		// longer finds it in Levels.
		std::erase(Levels, Deleted);
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Deleted))
		{
			Deleteable->StartDeletion(Deleted);
		}
	});
	// One such handler per level, however often the building binds.
	Level->OnPostDeletion.RemoveAll(static_cast<const UObject*>(this));
	// UnbindLevel does not remove this handler, hence the separate RemoveAll before it.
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
	// Null stands for the loss of focus. When focus moves between two levels, the order of their
	// events decides what listeners hear last.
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
	// The batch stays open until the method returns, so the OnChanged listeners below run inside
	// it as well.
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	QueueHeightPipelines();
	PublishChange(HeightChangeFlags);
	FBFScopedEvent Scope("UBFBuildingData::HandleLevelHeightChanged::OnChanged");
	OnChanged.GetDelegate().Broadcast(this);
}

void UBFBuildingData::AddLevel(UBFLevelData* Level)
{
	// Null and repeated levels are ignored, which gives each added level one position;
	// GetLevelNumber and GetLevelBelow go by the first match. The level's events are not bound
	// here, as that is the work of BindLevel.
	if (Level != nullptr && std::find(Levels.begin(), Levels.end(), Level) == Levels.end())
	{
		Levels.emplace_back(Level);
		NoteLevelsChanged();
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
	NoteLevelsChanged();
	return true;
}

void UBFBuildingData::AddKeyPlan(UBFKeyPlanData* KeyPlan)
{
	if (KeyPlan != nullptr && std::find(KeyPlans.begin(), KeyPlans.end(), KeyPlan) == KeyPlans.end())
	{
		KeyPlans.emplace_back(KeyPlan);
		NoteLevelsChanged();
	}
}

// Serves added key plans as well as levels. Without a broker the note is dropped.
void UBFBuildingData::NoteLevelsChanged() const
{
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->NoteReferencesChanged(this);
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
	// The setter is tied to this getter by name alone: the SetterFunction text must match the name
	// under which SetDefaultLevelHeight is registered at the end.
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
