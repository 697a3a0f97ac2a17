// ABFSpaceDataActor: shows one space of a level's key plan as a slab coloured by its space type. The
// level actor destroys it only once the meshes that replace it are drawn (bPendingDestroy).
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceCacheKey.h"

#include <optional>

class UBFBaseDataObject;
class UBFSpaceData;
struct FBFSelectionKey;

class ABFSpaceDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFSpaceDataActor, ABFLineBasedDataVizActor)

public:
	void PostInitializeComponents() override;
	// Requests the slab of the space.
	void RebuildMesh() override;
	// The slab's key: none unless the space and its level are there and not deleted. The third
	// thickness is the tuneables' z-fighting pushback.
	std::optional<FBFSpaceCacheKey> MakeSpaceMeshKey() const;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	// Shown with its layer; hidden behind the visible envelope of a focused building.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	// The space type's colour as the material's "BaseColor"; nothing for an invalid space or a
	// material that is not a dynamic instance.
	void UpdateSpaceColor();

	TObjectPtr<UBFSpaceData> SpaceData;
	bool bShowDebugLines = false;
	// Set when the space left the key plan; the level actor destroys the actor once the space
	// meshes that replace it are drawn.
	bool bPendingDestroy = false;

private:
	void HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State);
};
