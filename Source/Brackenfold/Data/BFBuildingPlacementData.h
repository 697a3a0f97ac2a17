// UBFBuildingPlacementData: a building design placed on a design option's canvas: its name, its
// transform, and the reference levels (the levels beside the focused one shown while the user
// works on one level). It forwards selection, hit tests and snapping to the design's levels in its
// local space.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"
#include "Source/Brackenfold/Enums/BFLevelFocusRelation.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <string>
#include <vector>
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"
#include <memory>

class FJsonObject;
class UBFProjectData;

class UBFToolsManagerComponent;

class UBFBuildingPlacementData : public UBFFocusableDataObject,
								 public IBFHasSpatialData,
								 public IBFPlaceableData,
								 public IBFMoveableData,
								 public IBFDeleteableData,
								 public IBFRotatableData
{
	DECLARE_CLASS(UBFBuildingPlacementData, UBFFocusableDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFBuildingPlacementData();

	std::string GetFriendlyName() const override { return BuildingName; }
	FTransform GetTransform() const override { return Transform; }
	// Nothing for a transform within 1e-4 of the current one in every component (a negated
	// quaternion is the same rotation); else the transform, placeable and change events.
	void SetTransform(const FTransform& NewTransform) override;
	// Follows the levels of the building design placed.
	void SubscribeToChanges() override;
	// The focusable binding, then the design's area changes, the reference flags and the focus.
	void BindDataEvents(UBFProjectData* Project) override;
	// The placement from the document: name, transform, building, reference levels (stubs until
	// they are read) and annotation polylines.
	void InitFromCrdt(const BFSchema::buildingPlacement& Object, UBFProjectData* Project);
	// A page change of the placement: its name and its transform.
	void UpdateFromCrdt(const BFSchema::buildingPlacement& Object);
	// Moves the placement by the offset, whatever the keys; always true.
	bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset) override;
	using IBFMoveableData::OffsetObjectPosition;
	// The levels directly below and above the focused one, as the tools manager's reference flags
	// ask, while the focus chain passes through this placement; the visibility notice always.
	void RecalculateReferenceLevels();

	// A key of the placement alone, or of one of the design's levels.
	void SelectionStateChanged(FBFSelectionKey Key, EBFSelectionState State) override;
	// The design's keys, with the placement added to their parents.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// The design's answer when the key's first building placement is this one; else false.
	bool RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key) override;
	// In local space: the design first, then the selectable polylines among the canvas items.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	bool GetSpatialTransform(FTransform& OutTransform) const override;
	// The levels' points placed by the transform, then through the given transform.
	std::vector<FVector> GetBoundingPoints(std::optional<FTransform>& Transform) const override;
	// The design's levels (the design unstashed first).
	bool IsDirectFocusChild(const UObject* Object) const override;
	bool IsFocusDescendant(const UObject* Object) const override { return IsDirectFocusChild(Object); }
	std::vector<IBFHasProperties*> GetSubPropertyObjects() const override;
	// While the query's focus chain passes through the placement: the records of the focused level
	// and of the reference levels the tools manager's flags ask for (without a focused level the
	// lines of every level, no points), then those of the canvas items, in local space.
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;

	// The chain's entry nearest the tip that is a level.
	static UBFLevelData* GetFocusedLevel(const FBFFocusChain& FocusChain, const UBFProjectData* Project);
	// How the level stands to the chain's focused level within the chain's focused building.
	static EBFLevelFocusRelation GetLevelFocusRelation(
		const UBFLevelData* Level, const FBFFocusChain& FocusChain, const UBFProjectData* Project);

	std::string BuildingName;
	FTransform Transform;
	TObjectPtr<UBFBuildingData> BuildingDesign;
	// Recomputed, never edited.
	std::vector<FBFDataObjectKey> ReferenceLevels;

	TBFNamedEvent<UBFBuildingPlacementData*> OnBuildingTransformChanged;
	TBFNamedEvent<UBFBuildingPlacementData*, EBFSelectionState> OnBuildingSelectionStateChanged;
	TBFNamedEvent<UBFBuildingPlacementData*, UBFLevelData*, EBFSelectionState> OnLevelSelectionStateChanged;

protected:
	// The tools manager of the data owner's player controller; null outside one.
	UBFToolsManagerComponent* GetToolsManager() const;

private:
	// The focused level, and the levels right above or below it that the reference flags show.
	bool IsReferenceRelation(EBFLevelFocusRelation Relation) const;
	void HandleBuildingLevelsChanged(UBFBaseDataObject* Level);
	void HandleBuildingAreaChanged(UBFBuildingData* Building);
};
