/*
 * Builds polylines and their nodes and registers each new object with the project, when there is
 * one. CreatePolyLine makes a whole polyline from a point list, and CreateDrawable gives an empty
 * one callbacks through which a drawing tool adds and removes its nodes. Both paths add nodes
 * through AppendNewNode, which writes to Nodes directly and so tells the change broker itself.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
void RegisterInProject(UBFBaseDataObject* Object)
{
	if (UBFProjectData* Project = Object->GetProjectData(/*bThroughDataOwner=*/false))
	{
		Project->RegisterCreatedObject(Object);
	}
}

// The node list changed without SetNodes: the next snapshot refresh looks at the polyline again.
void NoteNodesChanged(const UBFPolyLineData* Polyline)
{
	if (UBFDataObjectChangeBroker* Broker = Polyline->GetChangeBroker())
	{
		Broker->NoteReferencesChanged(Polyline);
	}
}
}

UBFPolyLineData* UBFPolyLineData::CreatePolyLine(UObject* Outer, const UClass* RoleClass, bool bClosed, const std::vector<FVector2D>& Points,
	FName Name, bool bTransient)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Outer, Name, bTransient ? RF_Transient : RF_NoFlags);
	RegisterInProject(Polyline);
	Polyline->bIsClosed = bClosed;
	// The polyline is registered first and gets its priority here, so it already has both when
	// Added is published.
	Polyline->EnsurePriority();
	Polyline->PublishChange(EBFDataObjectChangeFlags::Added);
	for (const FVector2D& Point : Points)
	{
		Polyline->AppendNewNode(Point);
	}
	UBFPolylineRole* Role = NewObject<UBFPolylineRole>(Polyline, RoleClass);
	if (Role != nullptr)
	{
		RegisterInProject(Role);
	}
	if (Polyline->RoleComponent != nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("A Polyline's role component cannot be changed once set");
	}
	Polyline->RoleComponent = Role;
	return Polyline;
}

UBFNodeData* UBFPolyLineData::CreateRegisteredNode()
{
	UBFNodeData* Node = NewObject<UBFNodeData>(this);
	RegisterInProject(Node);
	return Node;
}

UBFNodeData* UBFPolyLineData::AppendNewNode(const FVector2D& Point)
{
	UBFNodeData* Node = CreateRegisteredNode();
	Nodes.emplace_back(Node);
	// The node is in the list before its coordinates are set, so a report of the move finds it
	// among the polyline's nodes.
	NoteNodesChanged(this);
	Node->SetNodeCoords(Point);
	return Node;
}

std::shared_ptr<FBFDrawable> UBFPolyLineData::CreateDrawable()
{
	// Only a polyline without nodes can be drawn; one that has nodes gets null.
	if (!Nodes.empty())
	{
		return nullptr;
	}
	return std::make_shared<FBFDrawable>(this,
		FBFDrawable::FGetNodes::CreateWeakLambda(this, [this]() { return Nodes; }),
		FBFDrawable::FAddNode::CreateWeakLambda(this, [this](const FVector2D& Point) { AppendNewNode(Point); }),
		FBFDrawable::FHasEnoughNodes::CreateWeakLambda(this, [this]() { return NumNodes() > (bIsClosed ? 2 : 1); }),
		FBFDrawable::FRemoveLastNode::CreateWeakLambda(this,
			[this]() {
				if (Nodes.empty())
				{
					return;
				}
				UBFNodeData* Last = Nodes.back();
				Last->MarkForDeletion();
				// MarkForDeletion may already have changed the list, so the last entry is popped
				// only if it is still this node.
				if (!Nodes.empty() && Nodes.back() == Last)
				{
					Nodes.pop_back();
				}
				NoteNodesChanged(this);
			}),
		FBFDrawable::FOnCurrentNodeMoved::CreateLambda([]() {}));
}
