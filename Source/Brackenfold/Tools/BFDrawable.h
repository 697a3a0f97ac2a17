// FBFDrawable: the handle through which a drawing tool grows what is being drawn: the drawn data
// object (held weakly; none for drawings that become data only when done) and the callbacks that
// read and grow its node list. An unbound node getter gives no nodes; the other callbacks run
// only when bound.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class UBFNodeData;
class UObject;

class FBFDrawable
{
public:
	using FGetNodes = TDelegate<std::vector<TObjectPtr<UBFNodeData>>()>;
	using FAddNode = TDelegate<void(const FVector2D&)>;
	using FRemoveLastNode = TDelegate<void()>;
	using FOnCurrentNodeMoved = TDelegate<void()>;
	using FHasEnoughNodes = TDelegate<bool()>;
	using FGetPreviewPoints = TDelegate<std::vector<FVector2D>()>;

	FBFDrawable(UObject* InDataObject, FGetNodes InGetNodes, FAddNode InAddNode, FHasEnoughNodes InHasEnoughNodes,
		FRemoveLastNode InRemoveLastNode = FRemoveLastNode(), FOnCurrentNodeMoved InOnCurrentNodeMoved = FOnCurrentNodeMoved());

	UObject* GetDataObject() const { return DataObject.Get(); }
	std::vector<TObjectPtr<UBFNodeData>> GetNodes() const;
	void AddNode(const FVector2D& Point) const;
	void RemoveLastNode() const;
	void OnCurrentNodeMoved() const;
	// False while unbound.
	bool HasEnoughNodes() const;
	std::vector<FVector2D> GetPreviewPoints() const;

	// May be set after construction.
	FGetPreviewPoints PreviewPoints;

private:
	TWeakObjectPtr<UObject> DataObject;
	FGetNodes GetNodesCallback;
	FAddNode AddNodeCallback;
	FHasEnoughNodes HasEnoughNodesCallback;
	FRemoveLastNode RemoveLastNodeCallback;
	FOnCurrentNodeMoved OnCurrentNodeMovedCallback;
};
