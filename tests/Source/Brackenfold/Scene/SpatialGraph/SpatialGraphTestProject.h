// A project of registered test objects for the spatial-graph tests.
#pragma once

#include "GraphTestObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <vector>

struct FBFSpatialGraphTestProject
{
	UBFProjectData* Project = NewObject<UBFProjectData>();

	// Without an outer the object goes directly under the project, so objects made this way are
	// not inners of one another.
	template <typename T = UBFGraphTestObject>
	T* Make(UObject* Outer = nullptr)
	{
		T* Object = NewObject<T>(Outer != nullptr ? Outer : Project);
		Object->RegisterAsNewObject();
		return Object;
	}

	// Returns the nodes in the order of the points; they belong to the project, not to a polyline.
	std::vector<UBFNodeData*> MakeNodes(const std::vector<FVector2D>& Points)
	{
		std::vector<UBFNodeData*> Nodes;
		for (const FVector2D& Point : Points)
		{
			UBFNodeData* Node = Make<UBFNodeData>();
			Node->SetNodeCoords(Point);
			Nodes.push_back(Node);
		}
		return Nodes;
	}
};
