// ABFMeasureOverlayActor: shows a length or angle measure polyline: its line at the height the
// measure stores, and, while shown, an arc component for the angle and its corner. It builds no
// mesh; the focusable that holds the measure spawns and destroys it.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFBaseDataObject;
class UBFEndPointComponent;
class UBFPolyLineArcRenderComponent;
class UBFPolyLineData;

class ABFMeasureOverlayActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFMeasureOverlayActor, ABFBaseDataVizActor)

public:
	// The focus states of the owning focusable in which a measure shows: immediately focused,
	// ancestor of the focused and before the focused.
	static constexpr uint8 MeasureFocusStates = 11;

	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// Makes the arc component when the measure's focusable is in focus.
	void PostInitializeComponents() override;

	// Makes the arc component unless a live one exists.
	void EnsureArcComponent();

	// Set before post-initialisation, never changed afterwards.
	TObjectPtr<UBFBaseDataObject> Overlay;
	// Kept for end marks; this actor never fills it.
	TObjectPtr<UBFEndPointComponent> EndPointRenderComponent;
	// Present exactly while the actor is shown.
	TObjectPtr<UBFPolyLineArcRenderComponent> ArcRenderComponent;

private:
	void DestroyArcComponent();
};
