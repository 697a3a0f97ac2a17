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
#include "Source/Brackenfold/Data/Structures/BFStashedBuildingData.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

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

	// The area of the union of the outlines of the distinct key plans when that union is one
	// polygon without holes, else the area of the lowest level's outline; 0 without levels. Key
	// plans without a boundary polyline are left out.
	float GetBuildingFootprintArea();
	float GetDefaultLevelHeight() const { return DefaultLevelHeight; }
	// The areas of the spaces that count towards the gross floor area, summed over the levels: a
	// key plan shared by several levels counts once per level.
	float GetGrossFloorArea();
	// The number of levels as they stand: a stashed building has none and stays stashed.
	int32 GetLevelCount() const;
	// The sum of the levels' heights.
	float GetTotalBuildingHeight();
	// The sum of the heights of the levels below the level with the key's GUID; 0 when no level
	// has it.
	float GetLevelElevation(const FBFDataObjectKey& LevelKey);
	// The level's index plus LowestFloorNumber; LowestFloorNumber - 1 for a level not listed.
	int32 GetLevelNumber(const UBFLevelData* Level);
	// The level listed just before the level; none for a level not listed, the first one, or the one
	// whose level number is 0 (nothing lies below the ground floor).
	UBFLevelData* GetLevelBelow(const UBFLevelData* Level);
	// Whether both are levels of the building and Upper comes after Lower.
	bool IsLevelAbove(const UBFLevelData* Lower, const UBFLevelData* Upper);
	// Stores the height and queues the building's shared-state update; no event, no broker change.
	void SetDefaultLevelHeight(float NewHeight);
	// After the base form, a changed DefaultLevelHeight queues both building pipelines and
	// publishes the building's 0x60 change, in one batch of the broker.
	void OnBrackenfoldPropertyChanged(const FProperty* Property) override;
	// Nothing for a stashed building.
	void QueueStructuralProductsPipeline();
	// Puts each style under its key, a later style of a key winning; bReplaceAll drops the others
	// first. Broadcasts OnProductInstanceStylesUpdated with every key styled before or after.
	// Nothing goes to the broker or the shared document.
	void SetProductInstanceStyles(const std::vector<FBFProductInstanceStyle>& Styles, bool bReplaceAll);
	const TMap<FBFProductInstanceKey, FBFProductInstanceStyle>& GetProductInstanceStyles() const { return ProductInstanceStyles; }
	// Runs the gravity analysis of the building for its data owner's project, pruning the gravity
	// pipelines first. Anything but a building is reported and refused (false).
	static bool RequestGravityUpdate(UBFBaseDataObject* Object);
	// Whether the data owner holds the building in its stash (its lists are then empty).
	bool IsStashed() const;
	// Keeps the building's JSON form, shared-state record and product-instance overrides with the
	// data owner and deletes its key plans and levels, in one broker batch.
	void Stash();
	// Rebuilds the key plans and levels from the stashed record and restores the building.
	void Unstash();
	// Unstashes a stashed building, with the report that it was reached while stashed.
	void EnsureUnstashed();
	// Unless stashed: CurrentGravityHash is recomputed from the ids of the building's elements that
	// feed the gravity solution, taken in the order a rebuilt spatial cache walks them (the kept
	// cache is marked for a rebuild, not rebuilt); LastGravityResultsHash is left to the gravity
	// run. A building without such elements keeps its hash.
	void UpdateGravityHash();
	// The form; a stashed building answers the form kept when it was stashed.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Reads the members, appends the key plans and levels named by the forms (found by GUID or
	// made), then binds the building.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;
	// Queues the building's change path as an outgoing change of its data owner.
	void UpdateSharedState();
	FBFCrdtChangePath GetChangePath() const;
	// A stashed building writes the object kept with its stash entry.
	std::shared_ptr<BFSchema::building> WriteCrdtObject() const;
	// The whole building from the document: its members, its calculated data, then its key plans
	// and its levels (a repeated id is reported once and read only the first time).
	void InitFromCrdt(const std::shared_ptr<BFSchema::building>& Object, UBFProjectData* Project);
	// A page change of the building: its description, lowest floor number, default level height,
	// the gravity settings' double-beam distance, and its key plans and levels (new ones read,
	// missing ones deleted, the levels put in the document's order); the structural products are
	// recalculated.
	void UpdateFromCrdt(const std::shared_ptr<BFSchema::building>& Object, const std::vector<FBFCrdtPathSegment>& RelativeSegments);
	// The lifecycle hook of the base, then every level bound, lowest first.
	void BindDataEvents(UBFProjectData* Project) override;
	// Binds the building's four handlers to the level's focus, change and height events (replacing
	// any earlier binding of this building), makes the level's deletion take it out of Levels
	// first, and drops the handlers again once the level is deleted.
	void BindLevel(UBFLevelData* Level);
	// Keeps the level bindings, area figures, gravity solver, structural products and shared-state
	// record current as the objects below the building change.
	void SubscribeToChanges() override;

	// The levels, lowest first.
	uint8 GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool bFollowReferences) const override;
	// The focused level's keys alone (at its elevation), or every level's (at their elevations, a
	// higher level's copy of a shared key winning), then the roof key on the top level; the
	// building is added to every key's parents.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Puts the level whose top is the first at or above the wall face's height in place of every
	// level among the key's parents; false for other keys and above the stack.
	bool RefineWallFaceKey(float FaceHeight, FBFSelectionKey& Key);
	// A wall face by the height where the cursor ray meets it (RefineWallFaceKey); false for other
	// keys and when the ray misses the wall.
	bool RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key) override;
	// True at the first level that answers true.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	// An Object key for the object.
	bool MakeSelectionKeyFor(UObject* Object, FBFSelectionKey& OutKey) const override;
	// Re-registers, restores the levels and key plans, rebinds and runs the area pipeline; a stashed
	// building only re-registers.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	// The lists of a stashed building are reached only after unstashing it (EnsureUnstashed).
	const std::vector<TObjectPtr<UBFLevelData>>& GetLevels();
	const std::vector<TObjectPtr<UBFKeyPlanData>>& GetKeyPlans();
	void AddLevel(UBFLevelData* Level);
	// A new level of the key plan in the building's project, put on top; returned.
	UBFLevelData* AddLevel(const std::string& Name, UBFKeyPlanData* KeyPlan);
	// A new level put at the index (a negative one counts as 0), or on top for an index past the
	// top; returned.
	UBFLevelData* InsertLevel(const std::string& Name, UBFKeyPlanData* KeyPlan, int32 Index);
	// Moves one of the building's levels by the offset, kept within the list, in one batch of the
	// broker that then takes a snapshot. A level of another building is reported and nothing moves.
	void MoveLevel(UBFLevelData* Level, int32 Offset);
	// Returns whether the level was one of the building's.
	bool RemoveLevel(UBFLevelData* Level);
	void AddKeyPlan(UBFKeyPlanData* KeyPlan);
	// Takes every occurrence of the key plan out of KeyPlans, the others keeping their order.
	void RemoveKeyPlan(UBFKeyPlanData* KeyPlan);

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
	const FBFStashedBuildingData* FindStashRecord() const;
	// Appends the key plans, then the levels, of the document object, each id once.
	void ReadKeyPlansAndLevels(const BFSchema::building& Object, UBFProjectData* Project, bool bReportRepeats);
	void ApplyCrdtKeyPlansAndLevels(const BFSchema::building& Object, UBFProjectData& Project);
	// The building's shared-state record as the stash keeps it: its whole schema object.
	std::shared_ptr<FBFSchemaObject> WriteStashedSharedState() const;
	// Rebuilds the key plans and levels from the record's shared-state object.
	void ReadStashedSharedState(const FBFStashedBuildingData& Record);
	// Writes the stashed variant and notch depth into every restored instance the record names.
	void RestoreProductInstanceOverrides(const FBFStashedBuildingData& Record);
	void HandleLevelGainedFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager);
	void HandleLevelLostFocus(UBFFocusableDataObject* Level, UBFFocusManager* FocusManager);
	void HandleLevelChanged(UBFLevelData* Level);
	void HandleLevelHeightChanged(UBFLevelData* Level);
	void UnbindLevel(UBFLevelData* Level);
	// A height changed: the structural products and, unless the building is stashed, the area.
	void QueueHeightPipelines();
	void HandleLevelsChanged(UBFBaseDataObject* Level);
	// Levels or KeyPlans changed: the next snapshot refresh looks at the building again.
	void NoteLevelsChanged() const;
	void HandleInterfloorBoundaryChanged(UBFBaseDataObject* Polyline);
	void HandleStructuralInputChanged(UBFBaseDataObject* Changed);
	void HandleGravityInputChanged(UBFBaseDataObject* Changed);
	void HandleOwnChildrenChanged(UBFBaseDataObject* Changed);

	// Ten feet, in centimetres.
	float DefaultLevelHeight = 304.8f;
	std::vector<TObjectPtr<UBFKeyPlanData>> KeyPlans;
	std::vector<TObjectPtr<UBFLevelData>> Levels;
};
