// UBFDesignCanvas: the plane a design option places its buildings, its site and its inference
// points on. It is the outer of what it places, forwards selection, snapping and restoring to it,
// and takes an object off itself before the object's deletion runs.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

#include <string>
#include <vector>
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"
#include <memory>

class FJsonObject;
class UBFBuildingPlacementData;
class UBFProjectData;

class UBFInferencePoint;
struct FBFPlanePoint;

class UBFDesignCanvas : public UBFBaseDataObject,
						public IBFRestorableData,
						public IBFSelectableData,
						public IBFSnappableData,
						public IBFDeleteableData,
						public IBFHasSpatialData
{
	DECLARE_CLASS(UBFDesignCanvas, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFDesignCanvas();

	std::string GetFriendlyName() const override { return Name; }

	// Appends the object (no test for duplicates; an object that is not placeable is kept with a
	// null interface), rebinds the deletion of everything placed and tells the listeners. Returns the
	// object's placeable interface.
	IBFPlaceableData* AddPlaceableData(UObject* Object);
	// Takes every entry of the object off the canvas with one notice; a building or site placement
	// also queues the project's own change, as the project's lists changed.
	void RemovePlaceableData(UObject* Object);
	// Removes every placed object, one RemovePlaceableData each.
	void ClearPlacedObjects();
	const std::vector<TScriptInterface<IBFPlaceableData>>& GetPlacedObjects() const { return PlacedObjects; }
	// The placed objects of the class, in canvas order.
	template <typename T> std::vector<T*> GetPlaceableDataOfType() const
	{
		std::vector<T*> Found;
		for (const TScriptInterface<IBFPlaceableData>& Placed : PlacedObjects)
		{
			if (T* Object = Cast<T>(Placed.GetObject()))
			{
				Found.push_back(Object);
			}
		}
		return Found;
	}

	// Nothing for the current value or a value that is not a number.
	void SetSelectionPlaneZ(float Value);

	// A new inference point at the location with the direction (1, 0) and the given ones; only the
	// newest MaxTransientInferencePoints transient points stay. Every point of the canvas then offers
	// the directions of all of them.
	UBFInferencePoint* AddInferencePoint(FBFPlanePoint Location, std::vector<FVector2D> Directions, bool bTransient);
	void RemoveInferencePoint(UBFInferencePoint* Point);
	void ClearInferencePoints();
	// The union of the points' directions (earlier points win among directions that count as the
	// same), given to every one of them.
	static void UnifyForwardVectors(std::vector<UBFInferencePoint*> Points);
	// The X and Y of the first lasting inference point; false, with Out untouched, when there is none.
	bool GetLastingInferencePointLocation(FVector2D& OutLocation) const;

	// The keys of every selectable placed object, into the same set; then the canvas joins the
	// containers of every key in the set. Whether any placed object answered true.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Whether any selectable placed object refines the key.
	bool RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key) override;

	// The records of every snappable placed object; then the canvas joins the containers of every
	// record of the array. Whether the array holds any.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	// The common binding; then deleting any placed object takes it off this canvas first.
	void BindDataEvents(UBFProjectData* Project) override;
	// The canvas from the document: its name, its building placements, then its site placements
	// (each site a stub until the site is read).
	void InitFromCrdt(const BFSchema::designCanvas& Object, UBFProjectData* Project);
	// The document's building placements this canvas lacks, read, bound and placed; each building
	// the project does not have yet stands as a stub until the project reads it.
	std::vector<UBFBuildingPlacementData*> AddNewPlacementsFromCrdt(const BFSchema::designCanvas& Object, UBFProjectData* Project);
	// The document's site placements this canvas lacks, placed; the placements of both kinds the
	// page deleted (held once, Known) are taken off the canvas and deleted.
	void ApplyPlacementsFromCrdt(const BFSchema::designCanvas& Object, UBFProjectData* Project, const TSet<FGuid>& Known);
	// Registers the canvas when absent, restores what is placed, rebinds.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	std::string Name;
	float CanvasSelectionPlaneZ = 0.0f;

	TBFNamedEvent<TScriptInterface<IBFPlaceableData>> OnPlaceableDataAdded;
	TBFNamedEvent<TScriptInterface<IBFPlaceableData>> OnPlaceableDataRemoved;
	// Declared for the design option, which listens; nothing broadcasts it.
	TBFNamedEvent<> OnTargetRelevantDataChanged;
	TBFNamedEvent<> OnSelectionPlaneZChanged;

protected:
	std::vector<TScriptInterface<IBFPlaceableData>> PlacedObjects;

private:
	// Takes an inference point off the canvas for good: nothing refers to it afterwards, so it is
	// marked as garbage and no later copy of the canvas carries it.
	void DiscardInferencePoint(UBFInferencePoint* Point);
};
