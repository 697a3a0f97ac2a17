// ABFGuideActor: draws a guide polyline as an annotation of its container, while the guide's level
// is focused. It has no mesh.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFBaseDataObject;
class UBFPolyLineData;

class ABFGuideActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFGuideActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// The base's set-up, then the theme's guide style when it has one.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override;
	void PostInitializeComponents() override;

	TObjectPtr<UBFPolyLineData> Guide;
};
