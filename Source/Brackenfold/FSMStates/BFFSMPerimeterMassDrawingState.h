// UBFFSMPerimeterMassDrawingState: the state that draws a new building from its perimeter. The
// perimeter tool draws into a drawable whose nodes live in the state; when the tool finishes,
// three or more corners become the footprint of a new building (a last corner clicked on the first
// one closes the outline and is not kept twice).
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"

#include <memory>
#include <vector>

class FBFDrawable;
struct FBFCursorContext;
class UBFNodeData;
class UBFPerimeterDrawingTool;

class UBFFSMPerimeterMassDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMPerimeterMassDrawingState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMPerimeterMassDrawingState();

	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	// The undo step of the drawing, then a drawable over DrawingNodes.
	void HandleRequestNewDrawable(FBFCursorContext Context);
	void HandleToolFinished();

	UBFPerimeterDrawingTool* GetPerimeterTool();

	// A drawable without a target object over DrawingNodes.
	std::shared_ptr<FBFDrawable> MakeDrawable();
	std::vector<TObjectPtr<UBFNodeData>> GetNodes() const { return DrawingNodes; }
	void AddNode(const FVector2D& Point);
	// Three nodes or more.
	bool HasEnoughNodes() const { return DrawingNodes.size() > 2; }
	// Drops the last node from the list; nothing without nodes.
	void RemoveLastNode();

	std::vector<TObjectPtr<UBFNodeData>> DrawingNodes;

private:
	FBFDrawingToolBinder Binder;
};
