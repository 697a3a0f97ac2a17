// UBFDeckRegion: one floor area of a key plan that receives a floor assembly: its outline, the deck
// assembly, the direction its floor panels span and where its label goes. The plan analysis makes
// and updates regions; the user selects them but never deletes them.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <vector>

class UBFDeckRegion : public UBFBaseDataObject, public IBFRestorableData, public IBFDeleteableData, public IBFSelectableData
{
	DECLARE_CLASS(UBFDeckRegion, UBFBaseDataObject)

public:
	UBFDeckRegion();

	bool CanBeDeleted() const override { return false; }
	// The region's place in the shared document.
	FBFCrdtChangePath GetChangePath() const;

	// The angles in degrees, ascending and distinct, of every edge of the outer loop and of its
	// three quarter turns; none without an outer loop.
	std::vector<float> GetPanelizationOptions() const;
	// Chooses the option nearest to the direction's line angle and turns the direction onto it,
	// publishing a geometry change only when the direction moved.
	void SnapPanelizationDirection();

	// The outer boundary first, then the holes.
	std::vector<FBFEdgeLoop> EdgeLoops;
	FBFProductAssembly Assembly;
	// The chosen panelization option; -1 when the region has none.
	int32 PanelizationIndex = 0;
	// -1 until known.
	int32 NumPanelizationOptions = -1;
	FVector2D CalculatedLabelLocation = FVector2D(0.0, 0.0);
	FVector2D PanelizationDirection = FVector2D(0.0, 1.0);
};
