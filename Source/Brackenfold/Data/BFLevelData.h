// UBFLevelData: one level of a building design, drawn from a key plan, at the building's default
// height unless it overrides it.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBoundCanvasItems.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"
#include "Source/Brackenfold/Enums/BFSpaceTypeContributionsFlags.h"

#include <memory>
#include <string>
#include <vector>

class FJsonObject;

class UBFBuildingData;
class UBFProjectData;

class UBFLevelData : public UBFFocusableDataObject, public IBFDeleteableData, public IBFMoveableData, public IBFHasSpatialData
{
	DECLARE_CLASS(UBFLevelData, UBFFocusableDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFLevelData();

	std::string GetFriendlyName() const override { return LevelName; }
	FBFCanvasArray* GetCanvasArray() override { return KeyPlan ? &KeyPlan->KeyplanItems : nullptr; }
	UBFBaseDataObject* GetCanvasOwner() override { return KeyPlan; }
	bool OwnsCanvasArray() const override { return false; }

	// The building design the level belongs to: the first one on its outer chain.
	UBFBuildingData* GetBuilding() const;
	// The building's number of this level (UBFBuildingData::GetLevelNumber).
	int32 GetFloorNumber();
	// The Z of the level's floor: the heights of the building's levels below it; 0 when the
	// building does not list it.
	float GetElevation();
	// The overridden height when one is set (above zero), else the building's default.
	float GetLevelHeight() const;
	// Equal values and NaN change nothing; else the height, its event, OnLevelChanged, OnChanged
	// and the level's outgoing change.
	void SetOverriddenLevelHeight(float NewLevelHeight);
	// Names equal but for ASCII case change nothing.
	void SetLevelName(const std::string& NewName);
	// Attaches the level to another key plan (or again with bForce): rebinds its two handlers and
	// runs them; always queues the level's and the key plan's outgoing changes.
	void SetKeyPlan(UBFKeyPlanData* NewKeyPlan, bool bForce);
	// A new level in the building, registered, named, on the key plan and bound; the caller lists
	// it in the building.
	static UBFLevelData* CreateLevel(
		UBFProjectData* Project, UBFBuildingData* Building, UBFKeyPlanData* InKeyPlan, const std::string& Name);
	float GetFloorThickness() const;
	// The summed area of the key plan's spaces whose type counts towards any of the totals in
	// Flags, in list order; 0 without a key plan.
	float GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags Flags) const;
	// The key plans of the level's building, and the entry that makes a new one.
	std::vector<TObjectPtr<UBFKeyPlanData>> GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries);
	// The level's place in the shared document: its building's path and its index among the levels.
	FBFCrdtChangePath GetChangePath() const;
	std::shared_ptr<BFSchema::level> WriteCrdtObject() const;
	// The whole level from the document: its calculated plan's product instances and wall lines,
	// name, overridden height and key plan (a stub until the key plan is read).
	void InitFromCrdt(const BFSchema::level& Object, UBFProjectData* Project);
	// A page change of the level. Below "productInstances" the instance on the path replaces the
	// pool's (at the end of the order) and the level publishes a level change; any other change
	// takes the document's name, overridden height and key plan (ApplyCrdtFields).
	void UpdateFromCrdt(std::shared_ptr<BFSchema::level> Object, std::vector<FBFCrdtPathSegment> RelativeSegments);
	// The document's name, overridden height and key plan, through their setters; a key plan of
	// another building is reported and not taken.
	void ApplyCrdtFields(const BFSchema::level& Object);
	// A copy of the current key plan for this level alone; the other levels stay on the old one.
	void AssignNewKeyPlan();
	// Queues the level's place in the shared document as an outgoing change.
	void QueueSharedStateUpdate();

	// The common binding with the key plan's polylines bound to this level, then the level's two
	// key-plan handlers, bound once. The levels on the key plan bind it whole at its next change.
	void BindDataEvents(UBFProjectData* Project) override;
	void OnBrackenfoldPropertyChanged(const FProperty* Property) override;
	// "New Key Plan" for the key plan member: AssignNewKeyPlan.
	void HandlePropertyOptionChosen(const FProperty* Property, FName Option) override;
	bool CanBeDeleted() const override;
	// Moves through the key plan, so every level that shares it moves too.
	bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset) override;
	using IBFMoveableData::OffsetObjectPosition;
	// Up by the level's elevation.
	bool GetSpatialTransform(FTransform& OutTransform) const override;
	void SelectionStateChanged(FBFSelectionKey Key, EBFSelectionState State) override;
	bool MakeSelectionKeyFor(UObject* Object, FBFSelectionKey& OutKey) const override;
	// The key plan's keys, with the level added to their parents behind the key plan.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Two points per node of the key plan's polylines, at the floor and at the top of the level.
	std::vector<FVector> GetBoundingPoints(std::optional<FTransform>& Transform) const override;
	// Another level of the same building: after or before this one.
	bool GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const override;
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;
	// The key plan's records at the level's elevation (the top of the level for top segments), the
	// level added to their owner chains, out of focus unless the level is the focused one.
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;

	void HandleKeyPlanChanged(UBFKeyPlanData* ChangedKeyPlan);
	void HandleKeyPlanChangedReferenceGeometry(UBFKeyPlanData* ChangedKeyPlan);

	std::string LevelName;
	float OverriddenLevelHeight = 0.0f;
	TObjectPtr<UBFKeyPlanData> KeyPlan;
	TObjectPtr<UBFCalculatedStructuralPlan> CalculatedStructuralPlan;

private:
	void UnbindKeyPlanHandlers();
	void BindKeyPlanHandlers();
	// This level and those of its building on its key plan bind every item at their next change.
	void ForgetBoundCanvasItemsOnKeyPlan();

	FBFBoundCanvasItems BoundCanvasItems;

public:
	TBFNamedEvent<UBFLevelData*> OnLevelChanged;
	TBFNamedEvent<UBFLevelData*> OnLevelNameChanged;
	TBFNamedEvent<UBFLevelData*> OnOverriddenLevelHeightChanged;
	TBFNamedEvent<const FBFSelectionKey&, EBFSelectionState> OnSelectionStateChanged;
};
