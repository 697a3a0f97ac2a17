// ABFReferenceUnderlayImageActor: shows an underlay image as a textured plane under the drawing,
// scaled by the image's pixels per metre, placed at its origin and turned by its rotation. The
// texture comes from the image asset cache, now or when the cache reports the image loaded.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <vector>

class UBFImageAssetCache;
class UBFReferenceUnderlayImageData;
class UStaticMesh;

class ABFReferenceUnderlayImageActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFReferenceUnderlayImageActor, ABFBaseDataVizActor)

public:
	void PostInitializeComponents() override;
	void EndPlay(EEndPlayReason Reason) override;
	// Sorts the plane above every translucent primitive while the camera looks up at it.
	void Tick(float DeltaSeconds) override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	// Shown when shown in the focus state and its layer is visible; the plane follows.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// The actor's own layer instead of its class's.
	std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const override;

	// Scale, place and turn the plane for the image. A scale that is 0, negative or not finite
	// hides the plane and leaves its transform as it was.
	void ApplyImageTransform(UBFReferenceUnderlayImageData* ImageData);
	// The cached texture of the image on the plane's material; nothing while it is not cached.
	void ApplyImageTexture();
	void HandleImageAssetCached(const FGuid& AssetId);
	// Shown only while the owner's focusable is the focused object, on the ImageUnderlays layer.
	void ShowOnlyWhileFocused();
	uint8 GetVisibleFocusStates() const { return VisibleFocusStates; }

	// The plane of the tuneables, else a 100 × 100 square across Y and Z facing +X, made once.
	static UStaticMesh* GetDefaultPlaneMesh();

	TObjectPtr<UBFReferenceUnderlayImageData> UnderlayImageData;
	TObjectPtr<UStaticMeshComponent> SitePlaneMesh;
	EBFVisibilityLayerName VisibilityLayerName = EBFVisibilityLayerName::Undefined;

private:
	void HandleImageDataChanged(UBFBaseDataObject* Object);
	UBFImageAssetCache* GetImageAssetCache() const;
	bool HasUsableScale() const;
	// The last visibility decision before the scale is taken into account.
	bool bShownByState = false;
};
