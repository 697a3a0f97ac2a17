// ABFFocusableDataVizActor: a data-visualisation actor that marks its mesh while one of its owning
// focusables is the tip of the focus chain: the mesh's custom-depth stencil value is then 100 above
// its selection state. The root design option is never marked.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFFocusableDataVizActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFFocusableDataVizActor, ABFBaseDataVizActor)

public:
	static constexpr int32 FocusStencilOffset = 100;

	// In a game world, an actor with focusables follows the focus from here on.
	void PostInitializeComponents() override;
	// Sets the stencil value from the focus chain of the focusables' project.
	void HandleFocusChanged();
};
