// UBFTopLevelDesignOptionData: one design option of a project: its canvas and its site.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <string>
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"
#include <memory>

class FJsonObject;
class UBFProjectData;

class UBFTopLevelDesignOptionData : public UBFFocusableDataObject,
									public IBFDeleteableData,
									public IBFHasSpatialData,
									public IBFHasSpatialCacheHook
{
	DECLARE_CLASS(UBFTopLevelDesignOptionData, UBFFocusableDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFTopLevelDesignOptionData();

	std::string GetFriendlyName() const override { return OptionName; }
	// Marks the spatial cache for a rebuild when anything below the option changes.
	void SubscribeToChanges() override;
	// The focusable binding; then a change relevant to the canvas's targets is the option's change.
	void BindDataEvents(UBFProjectData* Project) override;
	// Registers the option when absent, restores it as a focusable and restores its canvas.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	// The root of every focus chain; its children are the building placements on its canvas, and the
	// levels of their buildings lie below it.
	bool CanBeFocusRoot() const override { return true; }
	bool IsDirectFocusChild(const UObject* Object) const override;
	bool IsFocusDescendant(const UObject* Object) const override;
	// The bounding points of the building placements on the canvas, in canvas order.
	std::vector<FVector> GetBoundingPoints(std::optional<FTransform>& Transform) const override;

	// The canvas's keys, each with the option among its containers, added to the caller's set;
	// whether the canvas gave any.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Forwarded to the canvas when the key's first design option is this one.
	bool RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key) override;

	// The canvas's records and the option's own, each with the option among its containers.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	// Unstashes every stashed building placed on the canvas.
	void UnstashBuildings();
	// The project's path and the option's index among the project's design options.
	FBFCrdtChangePath GetChangePath() const;
	// The option from the document: name, description, its canvas with its placements (the site
	// its canvas places becomes the option's site) and its annotation polylines.
	void InitFromCrdt(const BFSchema::designOption& Object, UBFProjectData* Project);
	// A page change of the option: its name and description.
	void UpdateFromCrdt(const BFSchema::designOption& Object);

	std::string OptionName;
	std::string OptionDescription;
	TObjectPtr<UBFDesignCanvas> Canvas;
	TObjectPtr<UBFSiteData> SiteData;

private:
	void HandleDescendantsChanged(UBFBaseDataObject* Changed);
};
