/*
 * Forwards each operation to a delegate and keeps no nodes of its own, so GetNodes asks the
 * callback afresh on every call. An unbound delegate yields an empty list, false or no action.
 */
#include "Source/Brackenfold/Tools/BFDrawable.h"

#include "Source/Brackenfold/Data/BFNodeData.h"

#include <utility>

// The last two callbacks default to unbound, which turns RemoveLastNode and OnCurrentNodeMoved
// into no-ops for drawings that do not supply them.
FBFDrawable::FBFDrawable(UObject* InDataObject, FGetNodes InGetNodes, FAddNode InAddNode, FHasEnoughNodes InHasEnoughNodes,
	FRemoveLastNode InRemoveLastNode, FOnCurrentNodeMoved InOnCurrentNodeMoved)
	: DataObject(InDataObject)
	, GetNodesCallback(std::move(InGetNodes))
	, AddNodeCallback(std::move(InAddNode))
	, HasEnoughNodesCallback(std::move(InHasEnoughNodes))
	, RemoveLastNodeCallback(std::move(InRemoveLastNode))
	, OnCurrentNodeMovedCallback(std::move(InOnCurrentNodeMoved))
{
}

std::vector<TObjectPtr<UBFNodeData>> FBFDrawable::GetNodes() const
{
	return GetNodesCallback.IsBound() ? GetNodesCallback.Execute() : std::vector<TObjectPtr<UBFNodeData>>();
}

void FBFDrawable::AddNode(const FVector2D& Point) const
{
	AddNodeCallback.ExecuteIfBound(Point);
}

void FBFDrawable::RemoveLastNode() const
{
	RemoveLastNodeCallback.ExecuteIfBound();
}

void FBFDrawable::OnCurrentNodeMoved() const
{
	OnCurrentNodeMovedCallback.ExecuteIfBound();
}

bool FBFDrawable::HasEnoughNodes() const
{
	return HasEnoughNodesCallback.IsBound() && HasEnoughNodesCallback.Execute();
}

// PreviewPoints is not a constructor argument, so the list stays empty until someone binds it.
std::vector<FVector2D> FBFDrawable::GetPreviewPoints() const
{
	return PreviewPoints.IsBound() ? PreviewPoints.Execute() : std::vector<FVector2D>();
}
