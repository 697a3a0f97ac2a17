// ABFGridActor: draws the grid of the design canvas through the global line renderer: minor and
// major lines around the actor's location when the lines were last built, and two short axis lines
// at its current location.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"
#include "Source/Brackenfold/Data/Structures/BFGridLine.h"
#include "Source/Brackenfold/Data/Structures/BFGridSnapSettings.h"

#include <vector>

class ABFGridActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFGridActor, ABFBaseDataActor)

public:
	// The largest extent built; the settings come from the page unchecked.
	static constexpr int32 MaxGridExtent = 5000;

	ABFGridActor();

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

	// Rebuilds the lines from the settings around the current location. A spacing that is not a
	// positive finite number keeps the lines as they are; an extent above MaxGridExtent is clamped;
	// a major interval of 0 or less makes only the centre lines Major.
	void BuildGridLines();
	// Queues this frame's lines while the Grid layer is visible.
	void DrawGrid() const;

	const std::vector<FBFGridLine>& GetGridLines() const { return GridLines; }

	TObjectPtr<USceneComponent> RootSceneComponent;
	FBFGridSnapSettings GridSnapSettings;

private:
	std::vector<FBFGridLine> GridLines;
};
