// UBFFSMBasePolylineDrawingState: the base of the states that draw structural polylines into the
// focused level's key plan with the polyline draw tool. The first click records the undo step and
// makes the polyline; the back-out (or a click on its first node) ends the drawing and the state
// returns to its parent. Each concrete state names its role class and the layers it shows (the
// base only reports that it was not told), and may act when a polyline is made or finished.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingStateVisit.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"

#include <optional>
#include <vector>

struct FBFCursorContext;
class UBFPolyLineData;
class UBFPolyLineDrawTool;
class UClass;

class UBFFSMBasePolylineDrawingState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMBasePolylineDrawingState, UBFFSMCreationToolBase)

public:
	UBFFSMBasePolylineDrawingState();

	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
	// Left for another assembly tool: the drawing ends as a full back-out.
	void Abort() override;

	virtual UClass* GetPolylineRoleClass() const;
	virtual std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const;
	// At every abort, before the tool backs out.
	virtual void FinalizePolyline() {}
	// Right after the state made a polyline.
	virtual void InitializePolyline(UBFPolyLineData* NewPolyline) { (void)NewPolyline; }

	// Puts the polyline being drawn, and the next new polylines, on top or at the bottom.
	void SetDrawOnTop(bool bOnTop);
	// The tool's first click: the undo step, the polyline in the focused level's key plan and its
	// drawable; nothing while the focus tip is no level.
	void HandleRequestNewDrawable(FBFCursorContext Context);

	UBFPolyLineDrawTool* GetPolylineTool();

	TObjectPtr<UBFPolyLineData> CurrentPolyline;

protected:
	// Entering: the tool made active, given its layers, bound, started; then its assembly type.
	void EnterWithAssemblyType(std::optional<EBFAssemblyType> AssemblyType);

private:
	void HandleToolFinished();

	FBFDrawingToolBinder Binder;
	FBFDrawingStateVisit Visit;
};
