/*
 * Puts a building design on a canvas through a transform and answers selection, focus and hit-test
 * questions for it. Points come in as canvas coordinates, are taken into local space and go to the
 * design first, then to the base class. Changes run the other way: the design's area events and
 * the tools manager's flag and focus events, bound in BindDataEvents, end in the placement's own
 * events or in a fresh list of reference levels. BuildingDesign has to be set before that binding,
 * because a placement without a design skips the area event.
 */
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <algorithm>

namespace
{
// The single-precision 1e-4, widened.
constexpr double TransformTolerance = static_cast<double>(1e-4f);
}

UBFBuildingPlacementData::UBFBuildingPlacementData()
{
	OnChanged.SetName("UBFBuildingPlacementData::OnChanged");
	OnBuildingTransformChanged.SetName("UBFBuildingPlacementData::OnBuildingTransformChanged");
	OnBuildingSelectionStateChanged.SetName("UBFBuildingPlacementData::OnBuildingSelectionStateChanged");
	OnLevelSelectionStateChanged.SetName("UBFBuildingPlacementData::OnLevelSelectionStateChanged");
}

// The comparison is with the stored transform, so small steps cannot creep by unnoticed: from X =
// 0, a move to 0.00006 is dropped, but a following move to 0.00012 is more than 1e-4 away from 0
// and goes through.
void UBFBuildingPlacementData::SetTransform(const FTransform& NewTransform)
{
	if (Transform.Equals(NewTransform, TransformTolerance))
	{
		return;
	}
	Transform = NewTransform;
	OnBuildingTransformChanged.Broadcast("UBFBuildingPlacementData::SetTransform::OnBuildingTransformChanged", this);
	OnPlaceableChanged.Broadcast("UBFBuildingPlacementData::SetTransform::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(this));
	OnChanged.Broadcast("UBFBuildingPlacementData::SetTransform::OnChanged", this);
}

UBFToolsManagerComponent* UBFBuildingPlacementData::GetToolsManager() const
{
	const UBFDataOwner* Owner = GetDataOwner();
	const AActor* Controller = Owner != nullptr ? Owner->GetOwner() : nullptr;
	return Controller != nullptr ? Controller->FindComponentByClass<UBFToolsManagerComponent>() : nullptr;
}

void UBFBuildingPlacementData::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	const UObject* Self = this;
	if (BuildingDesign != nullptr)
	{
		// Removing before adding keeps one binding however often this runs; without it a second
		// call would make each event arrive twice.
		BuildingDesign->OnBuildingAreaChanged.RemoveAll(Self);
		BuildingDesign->OnBuildingAreaChanged.AddUObject(this, &ThisClass::HandleBuildingAreaChanged);
	}
	if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
	{
		ToolsManager->OnLineReferenceFlagsChanged.RemoveAll(Self);
		ToolsManager->OnLineReferenceFlagsChanged.AddUObject(this, &ThisClass::RecalculateReferenceLevels);
		if (ToolsManager->FocusManager != nullptr)
		{
			ToolsManager->FocusManager->OnFocusChanged.RemoveAll(Self);
			ToolsManager->FocusManager->OnFocusChanged.AddUObject(this, &ThisClass::RecalculateReferenceLevels);
		}
	}
}

// Writes the translation directly and not through SetTransform, so even a zero offset raises all
// three events. Rotation and scale stay as they are.
bool UBFBuildingPlacementData::OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset)
{
	(void)Keys;
	Transform.SetTranslation(Transform.GetTranslation() + Offset);
	OnPlaceableChanged.Broadcast("UBFBuildingPlacementData::OffsetObjectPosition::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(this));
	OnBuildingTransformChanged.Broadcast("UBFBuildingPlacementData::OffsetObjectPosition::OnBuildingTransformChanged", this);
	OnChanged.Broadcast("UBFBuildingPlacementData::OffsetObjectPosition::OnChanged", this);
	return true;
}

// The design's change is passed on as the placement's own. There is no transform event, because
// the placement itself has not moved.
void UBFBuildingPlacementData::HandleBuildingAreaChanged(UBFBuildingData* Building)
{
	(void)Building;
	OnPlaceableChanged.Broadcast("UBFBuildingPlacementData::HandleBuildingAreaChanged::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(this));
	OnChanged.Broadcast("UBFBuildingPlacementData::HandleBuildingAreaChanged::OnChanged", this);
}

void UBFBuildingPlacementData::HandleBuildingLevelsChanged(UBFBaseDataObject* Level)
{
	(void)Level;
	RecalculateReferenceLevels();
}

// Clearing first means that every case not met below ends with an empty list. With levels 0, 1 and
// 2 and level 1 focused, both flags together give 0 and 2; with level 0 focused they give only 1.
void UBFBuildingPlacementData::RecalculateReferenceLevels()
{
	ReferenceLevels.clear();
	UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	const EBFLevelReferenceModeFlags Flags = ToolsManager != nullptr ? ToolsManager->CurrentLineReferenceFlags : EBFLevelReferenceModeFlags::None;
	// Flags other than None also prove that ToolsManager is not null, since a null one gives None
	// above; so the flags have to be tested first.
	if (Flags != EBFLevelReferenceModeFlags::None && ToolsManager->FocusManager != nullptr && BuildingDesign != nullptr && Project != nullptr)
	{
		const FBFFocusChain Chain = ToolsManager->FocusManager->GetFocusChain(Project);
		const UBFLevelData* Focused = nullptr;
		for (UBFBaseDataObject* Focusable : Chain.GetFocusables(Project))
		{
			// A later level in the chain replaces an earlier one; other focusables leave Focused
			// alone.
			Focused = Cast<UBFLevelData>(Focusable) != nullptr ? Cast<UBFLevelData>(Focusable) : Focused;
		}
		const auto& Levels = BuildingDesign->GetLevels();
		const auto Found = std::find(Levels.begin(), Levels.end(), Focused);
		if (Chain.Contains(this) && Focused != nullptr && Found != Levels.end())
		{
			const std::size_t Index = static_cast<std::size_t>(Found - Levels.begin());
			// Index is unsigned: without the test, the lowest level's 0 - 1 would wrap round to a
			// huge index.
			if (EnumHasAnyFlags(Flags, EBFLevelReferenceModeFlags::LevelBelowFocused) && Index > 0)
			{
				ReferenceLevels.emplace_back(Levels[Index - 1]->GetObjectId());
			}
			if (EnumHasAnyFlags(Flags, EBFLevelReferenceModeFlags::LevelAboveFocused) && Index + 1 < Levels.size())
			{
				ReferenceLevels.emplace_back(Levels[Index + 1]->GetObjectId());
			}
		}
	}
	// Sent even when the list came out empty, because clearing it can change what is shown.
	// Nothing is sent when Pin gives no manager.
	if (const std::shared_ptr<FBFVisibilityManager> Visibility = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		Visibility->OnVisibilityPossiblyChanged.Broadcast("UBFBuildingPlacementData::RecalculateReferenceLevels::FBFVisibilityManager::Get()->OnVisibilityPossiblyChanged");
	}
}

void UBFBuildingPlacementData::SelectionStateChanged(FBFSelectionKey Key, EBFSelectionState State)
{
	// At most one of the two events fires: the first needs an empty SubObject1, the second a valid
	// level in it.
	if (Key.MainObject == this && Key.SubObject1 == nullptr)
	{
		OnBuildingSelectionStateChanged.Broadcast("UBFBuildingPlacementData::SelectionStateChanged::OnBuildingSelectionStateChanged", this, State);
	}
	UBFLevelData* Level = Cast<UBFLevelData>(Key.SubObject1.Get());
	if (IsValid(Level))
	{
		OnLevelSelectionStateChanged.Broadcast("UBFBuildingPlacementData::SelectionStateChanged::OnLevelSelectionStateChanged", this, Level, State);
	}
}

bool UBFBuildingPlacementData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	if (BuildingDesign == nullptr)
	{
		return false;
	}
	// The design fills a separate set, so only its keys get this placement as a parent, and the
	// result tells whether the design gave any, whatever OutCandidates already held.
	TSet<FBFSelectionKey> Keys;
	BuildingDesign->GatherSelectionCandidates(Keys, FocusChain);
	for (FBFSelectionKey Key : Keys)
	{
		Key.ParentHierarchy.emplace_back(this);
		OutCandidates.Add(std::move(Key));
	}
	return Keys.Num() > 0;
}

bool UBFBuildingPlacementData::RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key)
{
	// Keys that belong to another placement are refused, even when both place the same design.
	if (BFSelectionKeys::FindInnermostParent<UBFBuildingPlacementData>(Key) != this || BuildingDesign == nullptr)
	{
		return false;
	}
	return BuildingDesign->RefineHoverKey(CursorContext, Key);
}

bool UBFBuildingPlacementData::ContainsPoint(const FVector2D& Point) const
{
	// With the placement moved by (100, 0) and not turned or scaled, canvas point (105, 2) is
	// tested as (5, 2), both by the design and by the base class.
	const FVector2D Local = InverseTransformPointFromCanvas(Point);
	return (BuildingDesign != nullptr && BuildingDesign->ContainsPoint(Local)) || Super::ContainsPoint(Local);
}

bool UBFBuildingPlacementData::IsPointNear(const FVector2D& Point, float Distance) const
{
	const FVector2D Local = InverseTransformPointFromCanvas(Point);
	return (BuildingDesign != nullptr && BuildingDesign->IsPointNear(Local, Distance)) || Super::IsPointNear(Local, Distance);
}

bool UBFBuildingPlacementData::GetSpatialTransform(FTransform& OutTransform) const
{
	OutTransform = Transform;
	return true;
}

std::vector<FVector> UBFBuildingPlacementData::GetBoundingPoints(std::optional<FTransform>& OptionalTransform) const
{
	std::vector<FVector> Points;
	if (BuildingDesign != nullptr)
	{
		for (const UBFLevelData* Level : BuildingDesign->GetLevels())
		{
			// A fresh optional for each level, because the parameter is a non-const reference that
			// the call may change.
			std::optional<FTransform> Placed = Transform;
			const std::vector<FVector> LevelPoints = Level->GetBoundingPoints(Placed);
			Points.insert(Points.end(), LevelPoints.begin(), LevelPoints.end());
		}
	}
	return ApplyFocusTransform(std::move(Points), OptionalTransform);
}

bool UBFBuildingPlacementData::IsDirectFocusChild(const UObject* Object) const
{
	const UBFLevelData* Level = Cast<UBFLevelData>(Object);
	if (Level == nullptr || BuildingDesign == nullptr)
	{
		return false;
	}
	const auto& Levels = BuildingDesign->GetLevels();
	return std::find(Levels.begin(), Levels.end(), Level) != Levels.end();
}

std::vector<IBFHasProperties*> UBFBuildingPlacementData::GetSubPropertyObjects() const
{
	return {BuildingDesign.Get()};
}

IMPLEMENT_CLASS(UBFBuildingPlacementData, "/Script/Brackenfold")
{
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFRotatableData>();
	// Of the three properties only BuildingName lacks CPF_BlueprintReadOnly. ReferenceLevels is
	// not registered at all, as it is derived from the focus.
	Class.Property("BuildingName", &ThisClass::BuildingName,
			 CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Name")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	Class.Property("Transform", &ThisClass::Transform, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | BFPropertyMarkers::Exposed);
	Class.Property("BuildingDesign", &ThisClass::BuildingDesign,
		CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | BFPropertyMarkers::Exposed);
}
