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
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

class FBFSchemaObject;
class FJsonObject;
class UBFProjectData;

class UBFDeckRegion : public UBFBaseDataObject, public IBFRestorableData, public IBFDeleteableData, public IBFSelectableData
{
	DECLARE_CLASS(UBFDeckRegion, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFDeckRegion();

	bool CanBeDeleted() const override { return false; }
	// The region's place in the shared document.
	FBFCrdtChangePath GetChangePath() const;
	// Hands the change path to the data owner's outgoing changes.
	void QueueOutgoingChange() const;

	// Reads a new region from its document object: loops (appended), assembly, direction and label.
	void InitFromCrdt(const BFSchema::deckRegion& Object);
	// Takes over what the page may change, the assembly, from the document. A change of the whole
	// object applies only while its direction is the region's within 1e-4; a change below it
	// resolves to the assembly it lies in. Loops, label and direction stay the analysis's. A
	// document object of another type than expected is reported and not read.
	void ApplyCrdtUpdate(const std::shared_ptr<FBFSchemaObject>& Object, const std::vector<FBFCrdtPathSegment>& RemainingPath,
		UBFProjectData* Project);

	FVector2D GetPanelizationDirection() const { return PanelizationDirection; }
	// Store and publish a geometry change when the vector differs in X or Y.
	void SetPanelizationDirection(const FVector2D& Direction);
	void SetCalculatedLabelLocation(const FVector2D& Location);
	// Steps the panelization index to the next (clockwise: previous) option more than 0.001 degrees
	// from the current one, or back to where it started.
	void RotatePanelizationDirection(bool bRotateClockwise);
	// The step over a candidate list: from Index (0 when it names no candidate) to the next one more
	// than 0.001 away; Index itself for an empty list.
	static int32 StepPanelizationIndex(const std::vector<float>& Angles, int32 Index, bool bRotateClockwise);

	// The key of the region's face under the focus's tip; none without loops.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;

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
