// UBFFSMPerimeterMassDrawingState: the drawing state of a perimeter mass. Its drawing tool draws
// into a drawable whose nodes live in the state until the mass is made.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

#include <memory>
#include <vector>

class FBFDrawable;
class UBFNodeData;

class UBFFSMPerimeterMassDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMPerimeterMassDrawingState, UBFFSMBaseWorkspaceState)

public:
	// Records the undo step of the drawing, then a drawable without a target object over DrawingNodes.
	std::shared_ptr<FBFDrawable> MakeDrawable();

	std::vector<TObjectPtr<UBFNodeData>> GetNodes() const { return DrawingNodes; }
	void AddNode(const FVector2D& Point);
	// Three nodes or more.
	bool HasEnoughNodes() const { return DrawingNodes.size() > 2; }
	// Drops the last node from the list; nothing without nodes.
	void RemoveLastNode();

	std::vector<TObjectPtr<UBFNodeData>> DrawingNodes;
};
