// ABFPolyLineActor: draws a polyline of a level's key plan: its centre line through a polyline render
// component and, for a key polyline, its walls from the interior polyline mesh cache in the theme's
// wall material. Any added, removed or reshaped polyline of the level rebuilds a key polyline's mesh.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineCacheKey.h"

#include <functional>
#include <optional>

class UBFBaseDataObject;
class UBFLevelData;
class UBFPolyLineData;
struct FBFSelectionKey;

class ABFPolyLineActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFPolyLineActor, ABFFocusableDataVizActor)

public:
	ABFPolyLineActor();

	// Asks the interior polyline cache for the walls of a key polyline.
	void RebuildMesh() override;
	// The walls' key: none unless a key polyline and its level and building are there, not deleted.
	std::optional<FBFInteriorPolyLineCacheKey> MakeInteriorMeshKey() const;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// The layer of the polyline's first attribute that has one; Undefined (reported) otherwise.
	std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const override;
	// The layer of the first row of the attribute table the attributes share a bit with; Undefined
	// (reported) when none.
	static std::vector<EBFVisibilityLayerName> GetLayersOfAttributes(EBFPolylineAttributes Attributes);
	// Hovered and selected lines on top with depth; nothing drawn while unselected.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override;
	void PostInitializeComponents() override;

	// Whether a selection key of the level names this actor's polyline.
	bool IsKeyOfPolyLine(const FBFSelectionKey& Key) const;

	TObjectPtr<UBFPolyLineData> PolyLineData;
	bool bIsKeyPolyline = true;

protected:
	// The level and polyline are there and not being destroyed.
	bool HasLiveLevelAndPolyLine() const;
	void HandleLevelPolyLineChanged(UBFPolyLineData* PolyLine);
	void HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State);
	void SetVerticalOffsetOfComponents(float Offset);
	// Sets every component's vertical offset to Offset() now and whenever the level's height changes,
	// in place of the mesh rebuild on height changes; nothing without a live level and polyline.
	void FollowLevelHeight(const std::function<float()>& Offset);
};
