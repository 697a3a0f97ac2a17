// UBFFSMPerimeterMassDrawingState: the drawing state of a perimeter mass. Its drawing tool draws
// into a drawable whose nodes live in the state until the mass is made.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

#include <memory>
#include <vector>

class FBFDrawable;
class UBFNodeData;

class UBFFSMPerimeterMassDrawingState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMPerimeterMassDrawingState, UBaseUIFSMState)

public:
	// Records the undo step of the drawing, then a drawable without a target object over Nodes.
	std::shared_ptr<FBFDrawable> MakeDrawable();

	std::vector<TObjectPtr<UBFNodeData>> GetNodes() const { return Nodes; }
	void AddNode(const FVector2D& Point);
	// Three nodes or more.
	bool HasEnoughNodes() const { return Nodes.size() > 2; }
	// Drops the last node from the list; nothing without nodes.
	void RemoveLastNode();

	std::vector<TObjectPtr<UBFNodeData>> Nodes;
};
