// UBFBuildingData: a building design: its levels and the key plans they are drawn from, the default
// level height and structural defaults, and the figures the page shows.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Structures/BFLegacyStructuralConfiguration.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"

#include <string>
#include <vector>

class UBFBuildingData : public UBFBaseDataObject,
						public IBFHasSpatialData,
						public IBFSelectableData,
						public IBFRestorableData,
						public IBFDeleteableData,
						public IBFHasSpatialCacheHook
{
	DECLARE_CLASS(UBFBuildingData, UBFBaseDataObject)

public:
	UBFBuildingData();

	float GetBuildingFootprintArea();
	float GetDefaultLevelHeight() const { return DefaultLevelHeight; }
	// The areas of the spaces that count towards the gross floor area, summed over the levels: a
	// key plan shared by several levels counts once per level.
	float GetGrossFloorArea() const;
	int32 GetLevelCount();
	// The sum of the levels' heights.
	float GetTotalBuildingHeight();
	// Stores the height; the reaction to it belongs to the property panel's change report.
	void SetDefaultLevelHeight(float NewHeight);
	// After the base form, a changed DefaultLevelHeight queues both building pipelines and
	// publishes the building's 0x60 change, in one batch of the broker.
	void OnBrackenfoldPropertyChanged(const FProperty* Property) override;
	// Nothing for a stashed building.
	void QueueStructuralProductsPipeline();
	// Whether the data owner holds the building in its stash.
	bool IsStashed() const;
	// Takes the building out of its data owner's stash.
	void Unstash();
	// Puts the building into its data owner's stash; a building stashed already is reported.
	void Stash();
	// Queues the building's change path as an outgoing change of its data owner.
	void UpdateSharedState();
	// The lifecycle hook of the base, then every level bound, lowest first.
	void BindDataEvents(UBFProjectData* Project) override;
	// Binds the building's four handlers to the level's focus, change and height events (replacing
	// any earlier binding of this building), makes the level's deletion take it out of Levels
	// first, and drops the handlers again once the level is deleted.
	void BindLevel(UBFLevelData* Level);
	// Keeps the level bindings, area figures, gravity solver, structural products and shared-state
	// record current as the objects below the building change.
	void SubscribeToChanges() override;

	const std::vector<TObjectPtr<UBFLevelData>>& GetLevels() const { return Levels; }
	const std::vector<TObjectPtr<UBFKeyPlanData>>& GetKeyPlans() const { return KeyPlans; }
	void AddLevel(UBFLevelData* Level);
	// Returns whether the level was one of the building's.
	bool RemoveLevel(UBFLevelData* Level);
	void AddKeyPlan(UBFKeyPlanData* KeyPlan);

	TObjectPtr<UBFCalculatedBuildingData> CalculatedData;
	std::string BuildingDescription;
	TObjectPtr<UTexture2D> SnapShot;
	int32 LowestFloorNumber = 0;
	FBFLegacyStructuralConfiguration StructuralData;
	float MinimumDoubleBeamDistance = -1.0f;
	uint64 CreationTime = 0;
	int32 CurrentGravityHash = 0;
	int32 LastGravityResultsHash = 0;
	int32 ProductInstancesLastUpdatedAt = -1;

	// The level that gained focus, or null when a level lost it.
	TBFNamedEvent<UBFLevelData*> OnLevelFocused;
	TBFNamedEvent<UBFBuildingData*> OnBuildingAreaChanged;
	TBFNamedEvent<const TSet<FBFProductInstanceKey>&> OnProductInstanceStylesUpdated;

protected:
	// The page's display styles of product instances.
	TMap<FBFProductInstanceKey, FBFProductInstanceStyle> ProductInstanceStyles;

private:
	void HandleLevelGainedFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager);
	void HandleLevelLostFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager);
	void HandleLevelChanged(UBFLevelData* Level);
	void HandleLevelHeightChanged(UBFLevelData* Level);
	void UnbindLevel(UBFLevelData* Level);
	// A height changed: the structural products and, unless the building is stashed, the area.
	void QueueHeightPipelines();
	void HandleLevelsChanged(UBFBaseDataObject* Level);
	void HandleInterfloorBoundaryChanged(UBFBaseDataObject* Polyline);
	void HandleStructuralInputChanged(UBFBaseDataObject* Changed);
	void HandleGravityInputChanged(UBFBaseDataObject* Changed);
	void HandleOwnChildrenChanged(UBFBaseDataObject* Changed);

	// Ten feet, in centimetres.
	float DefaultLevelHeight = 304.8f;
	std::vector<TObjectPtr<UBFKeyPlanData>> KeyPlans;
	std::vector<TObjectPtr<UBFLevelData>> Levels;
};
