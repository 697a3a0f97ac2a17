/*
 * Ties a design option to its canvas: the canvas's placements answer the focus questions, supply
 * the bounding points and lead to the buildings to unstash. Changes the canvas reports as relevant
 * are passed on as the option's own OnChanged. Most methods go through the Canvas pointer, which
 * may be null; the option then has no children and no points. After a history step the binding is
 * made afresh.
 */
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <algorithm>

UBFTopLevelDesignOptionData::UBFTopLevelDesignOptionData()
{
	OnChanged.SetName("UBFTopLevelDesignOptionData::OnChanged");
	// The cache is built on first use.
	bRebuildSpatialCache = true;
}

void UBFTopLevelDesignOptionData::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	if (Canvas != nullptr)
	{
		// The binding can run more than once on one canvas, as RestoreAfterHistoryStep shows, so
		// the old one is dropped first; otherwise one canvas change would broadcast OnChanged
		// several times. The weak lambda is not called once the option is gone, which the captured
		// pointer relies on.
		Canvas->OnTargetRelevantDataChanged.RemoveAll(this);
		Canvas->OnTargetRelevantDataChanged.AddWeakLambda(
			this, [this]() { OnChanged.Broadcast("UBFTopLevelDesignOptionData::BindDataEvents::Lambda::OnChanged", this); });
	}
}

void UBFTopLevelDesignOptionData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		// The option is registered before anything else is restored, and events are bound last,
		// when the canvas has been restored.
		Project->EnsureObjectRegistered(this);
	}
	Super::RestoreAfterHistoryStep(Project);
	if (Canvas != nullptr)
	{
		Canvas->RestoreAfterHistoryStep(Project);
	}
	BindDataEvents(Project);
}

bool UBFTopLevelDesignOptionData::IsDirectFocusChild(const UObject* Object) const
{
	// The cast turns away null and other types before the search, so a site placement on the
	// canvas is not a focus child.
	if (Canvas == nullptr || Cast<UBFBuildingPlacementData>(Object) == nullptr)
	{
		return false;
	}
	const std::vector<TScriptInterface<IBFPlaceableData>>& Placed = Canvas->GetPlacedObjects();
	// Objects are compared by address, not by id.
	return std::any_of(
		Placed.begin(), Placed.end(), [Object](const TScriptInterface<IBFPlaceableData>& Item) { return Item.GetObject() == Object; });
}

bool UBFTopLevelDesignOptionData::IsFocusDescendant(const UObject* Object) const
{
	if (IsDirectFocusChild(Object))
	{
		return true;
	}
	// A level holds no link to the option. It is matched through its building: if the building is
	// the design of at least one placement on this canvas, the level lies below the option.
	const UBFLevelData* Level = Cast<UBFLevelData>(Object);
	const UBFBuildingData* Building = Level != nullptr ? Level->GetBuilding() : nullptr;
	if (Building == nullptr || Canvas == nullptr)
	{
		return false;
	}
	for (const UBFBuildingPlacementData* Placement : Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
	{
		if (Placement->BuildingDesign == Building)
		{
			return true;
		}
	}
	return false;
}

std::vector<FVector> UBFTopLevelDesignOptionData::GetBoundingPoints(std::optional<FTransform>& Transform) const
{
	std::vector<FVector> Points;
	if (Canvas == nullptr)
	{
		return Points;
	}
	for (const UBFBuildingPlacementData* Placement : Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
	{
		// Each placement is asked with the same transform.
		std::optional<FTransform> PlacementTransform = Transform;
		// The call takes its transform by mutable reference. Working on a copy keeps one
		// placement's changes from reaching the next, and leaves the caller's Transform untouched.
		const std::vector<FVector> PlacementPoints = Placement->GetBoundingPoints(PlacementTransform);
		Points.insert(Points.end(), PlacementPoints.begin(), PlacementPoints.end());
	}
	return Points;
}

void UBFTopLevelDesignOptionData::UnstashBuildings()
{
	if (Canvas == nullptr)
	{
		return;
	}
	for (const UBFBuildingPlacementData* Placement : Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
	{
		UBFBuildingData* Building = Placement->BuildingDesign.Get();
		// A placement may have no building design, and several may share one, so the stashed state
		// is read anew for each placement.
		if (Building != nullptr && Building->IsStashed())
		{
			Building->Unstash();
		}
	}
}

IMPLEMENT_CLASS(UBFTopLevelDesignOptionData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFHasSpatialCacheHook>();
	Class.Property("OptionName", &ThisClass::OptionName, CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed)
		.Meta("DisplayName", "Name");
	Class
		.Property("OptionDescription", &ThisClass::OptionDescription,
			CPF_Edit | CPF_BlueprintVisible | BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Description")
		.Meta("Descriptor", "Type=Manage, Unit=RichText");
	Class.Property("Canvas", &ThisClass::Canvas);
	Class.Property("SiteData", &ThisClass::SiteData);
}
