/*
 * Supplies the spatial tests with data: objects whose polylines, children and transform a test
 * sets directly, and which answer the spatial interfaces from those fields. Each polyline becomes
 * one record with an entry per node. The project helpers create their objects inside one project
 * and register them, a polyline being built from new nodes. MakeTestElement goes round all of this
 * and fills a cache element by hand.
 */
#include "SpatialTestObjects.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"

IMPLEMENT_CLASS(UBFTestSpatialObject, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFHasSpatialCacheHook>();
}

bool UBFTestSpatialObject::GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const
{
	for (const FPolyline& Entry : Polylines)
	{
		FBFSpatialCacheResult& Record = OutGeometry.emplace_back();
		Record.Owner = Entry.Polyline;
		Record.OwnerId = Entry.Polyline->GetObjectId();
		Record.Attributes = Entry.Attributes;
		const auto& Nodes = Entry.Polyline->GetNodes();
		for (int32 Index = 0; Index < static_cast<int32>(Nodes.size()); ++Index)
		{
			Record.Entries.push_back(FBFSpatialCacheEntry{Nodes[Index].Get(), Index});
		}
		if (Entry.Polyline->IsClosed() && !Nodes.empty())
		{
			// The closing entry points back to node 0 with index 0, so a closed triangle has the
			// indices 0, 1, 2, 0.
			Record.Entries.push_back(FBFSpatialCacheEntry{Nodes[0].Get(), 0});
		}
	}
	return true;
}

uint8 UBFTestSpatialObject::GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool /*bFollowReferences*/) const
{
	// Children are appended, so entries already in the caller's vector stay.
	OutChildren.insert(OutChildren.end(), Children.begin(), Children.end());
	return Children.empty() ? NoSpatialChildren : HasSpatialChildren;
}

bool UBFTestSpatialObject::GetSpatialTransform(FTransform& OutTransform) const
{
	if (Transform)
	{
		// Without a transform the output is left untouched and the result is false.
		OutTransform = *Transform;
	}
	return Transform.has_value();
}

FBFSpatialTestProject::FBFSpatialTestProject()
	: Project(NewObject<UBFProjectData>())
{
}

UBFNodeData* FBFSpatialTestProject::MakeNode(const FVector2D& Coords)
{
	UBFNodeData* Node = NewObject<UBFNodeData>(Project);
	Node->SetNodeCoords(Coords);
	Node->RegisterAsNewObject();
	return Node;
}

UBFPolyLineData* FBFSpatialTestProject::MakePolyline(const std::vector<FVector2D>& Points, bool bClosed)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Project);
	Polyline->RegisterAsNewObject();
	for (const FVector2D& Point : Points)
	{
		Polyline->AddNode(MakeNode(Point));
	}
	Polyline->SetIsClosed(bClosed);
	return Polyline;
}

UBFTestSpatialObject* FBFSpatialTestProject::MakeSpatialObject()
{
	UBFTestSpatialObject* Object = NewObject<UBFTestSpatialObject>(Project);
	Object->RegisterAsNewObject();
	return Object;
}

FBFSpatialCacheElement MakeTestElement(const FVector2f& Start, const FVector2f& End, double Elevation, uint64 Attributes)
{
	FBFSpatialCacheElement Element;
	Element.ObjectId = FGuid::NewGuid();
	Element.StartNodeId = FGuid::NewGuid();
	// An element whose ends coincide stands for a single node, so both ends share one id and the
	// index 0.
	Element.EndNodeId = Start == End ? Element.StartNodeId : FGuid::NewGuid();
	Element.StartIndex = 0;
	Element.EndIndex = Start == End ? 0 : 1;
	Element.Start = Start;
	Element.End = End;
	Element.Attributes = Attributes;
	// Start and End hold plan coordinates only; the elevation is the Z of the transform.
	Element.Transform = FTransform(FVector(0.0, 0.0, Elevation));
	return Element;
}
