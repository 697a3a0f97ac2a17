// FBFPolylineNodeBounds: a box around a polyline's node coordinates, kept for the snap far test so
// that a cursor move need not read every node of every polyline. It is made from the nodes, each
// with the polyline as its outer, then grows with every coordinate a node of the polyline stores,
// so it never lies inside the nodes' own box. It stands only for the node list it was made from
// and while no object was made, destroyed or given another outer anywhere (the inner-list
// revision): a node can then neither take a listed one's address nor leave the polyline.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UBFNodeData;

class FBFPolylineNodeBounds
{
public:
	struct FBox
	{
		FVector2D Min;
		FVector2D Max;
		// Made from the nodes and grown by no move since.
		bool bAsMade = false;
	};

	// The box, when it still stands for these nodes.
	const FBox* Find(const std::vector<TObjectPtr<UBFNodeData>>& Nodes) const;
	// Keeps the box the nodes lie in for the node list as it stands.
	void Keep(const std::vector<TObjectPtr<UBFNodeData>>& Nodes, const FVector2D& Min, const FVector2D& Max);
	// A node stored the point: the box takes it in. A point that is not finite leaves no box.
	void Grow(const FVector2D& Point);

private:
	std::vector<const UBFNodeData*> Listed;
	FBox Box;
	uint64 InnerListRevision = 0;
	bool bKept = false;
};
