// ABFBaseFocusableDataActor: the base of the actors that stand for a focusable container (a level, a
// building, a top-level design option). It keeps one annotation actor (a guide or measure overlay
// actor) per guide or measure polyline inside its focusable, attached to itself.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

#include <vector>

class ABFBaseDataVizActor;
class UBFBaseDataObject;
class UBFBuildingPlacementData;
class UBFFocusableDataObject;
class UBFLevelData;
class UBFPolyLineData;
class UBFTopLevelDesignOptionData;

class ABFBaseFocusableDataActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFBaseFocusableDataActor, ABFBaseDataActor)

public:
	// Spawns an annotation for each guide or measure polyline of the focusable that has none.
	virtual void SpawnChildActors();
	// Destroys the annotations whose polyline is no longer a guide or measure of the focusable.
	virtual void PruneChildActors();

	void PostInitializeComponents() override;
	void EndPlay(EEndPlayReason Reason) override;

	// Subscribes to the changes of the focusable (a level's key plan) and spawns its annotations.
	void BindToFocusableData();
	// A guide actor for a guide, a measure overlay actor for a length or angle measure; nothing for
	// other polylines or one that has its annotation already.
	void SpawnAnnotation(UBFPolyLineData* PolyLine);
	ABFBaseDataVizActor* FindAnnotation(const UBFPolyLineData* PolyLine) const;
	int32 NumAnnotations() const { return SpawnedAnnotations.Num(); }

	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<UBFBuildingPlacementData> PlacementData;
	TObjectPtr<UBFLevelData> LevelData;
	TObjectPtr<UBFFocusableDataObject> FocusableData;

private:
	// The polylines registered with the focusable, and those of them that are guides or measures.
	std::vector<UBFPolyLineData*> GetRegisteredPolyLines() const;
	// Whether the polyline should have an annotation now: a guide or measure polyline, live, in the
	// project and among the focusable's items.
	bool IsCurrentAnnotationPolyLine(const UBFPolyLineData* PolyLine) const;
	// Both subscriptions end here, so a change that reaches both leaves the same outcome in either
	// order: the annotation exists exactly when the polyline is a current annotation polyline.
	void HandleAnnotationPolyLineChanged(UBFBaseDataObject* Object);
	void DestroyAnnotation(const UBFPolyLineData* PolyLine);

	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFBaseDataVizActor>> SpawnedAnnotations;
};
