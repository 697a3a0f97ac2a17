// A focusable data-visualisation actor that draws the focusables it is given.
#pragma once

#include "FocusTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class AFocusHighlightTestActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(AFocusHighlightTestActor, ABFFocusableDataVizActor)

public:
	// The base class gets its objects through this override, as a copy of the list.
	std::vector<UBFFocusableDataObject*> GetProjectFocusables() const override { return Focusables; }
	UBFBaseDataObject* GetData() const override { return nullptr; }
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	// Does nothing, so that a changed stencil value comes from the focus and selection handling of
	// the base class.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState&, EBFFocusState, bool) override {}

	// Set between the deferred spawn and FinishSpawning.
	std::vector<UBFFocusableDataObject*> Focusables;
};
