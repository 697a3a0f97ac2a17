// The page's edits of a polyline applied in place: its nodes (moved, inserted, deleted), its closed
// flag, its priority, its role and, for a bay, its column orientation and heading.
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

namespace
{
	constexpr uint16 PriorityChanged = ToMask(EBFDataObjectChangeFlags::Geometry | EBFDataObjectChangeFlags::Shape);

	// The items list the polyline is kept in: its key plan's or its focusable owner's.
	FBFCanvasArray* FindOwningItems(UBFPolyLineData& Polyline)
	{
		if (UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Polyline.GetOuter()))
		{
			return &KeyPlan->KeyplanItems;
		}
		if (UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Polyline.GetOuter()))
		{
			return Focusable->GetCanvasArray();
		}
		return nullptr;
	}

	// The role type of a schema role: the schema's Bay is 0, DeckPartition (2) onwards are one lower.
	EBFPolylineRoleType FromSchemaRole(BFSchema::EPolylineRole Role)
	{
		return static_cast<EBFPolylineRoleType>(static_cast<int32>(Role) + 1);
	}
}

void UBFPolyLineData::ApplyCrdtShape(const BFSchema::polyline& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	std::vector<TObjectPtr<UBFNodeData>> NewNodes;
	NewNodes.reserve(Object.Nodes.size());
	for (const std::shared_ptr<BFSchema::node>& NodeObject : Object.Nodes)
	{
		if (NodeObject == nullptr)
		{
			continue;
		}
		const auto Kept = std::find_if(Nodes.begin(), Nodes.end(),
			[&NodeObject](const TObjectPtr<UBFNodeData>& Node) { return Node != nullptr && Node->GetObjectId() == NodeObject->Id; });
		UBFNodeData* Node = Kept != Nodes.end() ? Kept->Get() : Project->AdoptOrCreateFromCrdt<UBFNodeData>(*NodeObject, this);
		Node->SetNodeCoords(NodeObject->Coords);
		NewNodes.emplace_back(Node);
	}
	for (UBFNodeData* Old : std::vector<TObjectPtr<UBFNodeData>>(Nodes))
	{
		if (Old != nullptr && std::find(NewNodes.begin(), NewNodes.end(), Old) == NewNodes.end())
		{
			Old->MarkForDeletion();
		}
	}
	SetNodes(NewNodes);
	if (bIsClosed != Object.bIsClosed)
	{
		SetClosed(Object.bIsClosed);
	}
	if (Priority != Object.Priority)
	{
		Priority = Object.Priority;
		PublishChange(PriorityChanged);
	}
	ApplyCrdtRole(Object, Project);
}

void UBFPolyLineData::ApplyCrdtRole(const BFSchema::polyline& Object, UBFProjectData* Project)
{
	const int32 RoleIndex = static_cast<int32>(Object.Role);
	if (RoleIndex < 0 || RoleIndex > static_cast<int32>(BFSchema::EPolylineRole::DepthWidthMeasure))
	{
		BF_REPORT_FAILED_ASSERTION(
			"Polyline %s: the document's role %d is no role; the polyline keeps its own", GetObjectId().ToString().c_str(), RoleIndex);
		return;
	}
	const EBFPolylineRoleType Wanted = FromSchemaRole(Object.Role);
	if (RoleComponent == nullptr || RoleComponent->GetRoleType() != Wanted)
	{
		const UClass* const* RoleClass = UBFPolylineRole::GetRoleClassMap().Find(Wanted);
		// A kind no role class stands for (a core) leaves the line without a role, and the line keeps
		// the kind for its writer.
		if (RoleClass == nullptr && RoleComponent == nullptr)
		{
			KindWithoutRole = Wanted;
			return;
		}
		// The items list files a polyline by its role's class: it is taken out and filed again.
		FBFCanvasArray* Items = FindOwningItems(*this);
		const bool bListed = Items != nullptr && Items->Remove(this);
		UBFPolylineRole* Previous = RoleComponent;
		RoleComponent = RoleClass != nullptr ? Cast<UBFPolylineRole>(Project->CreateAndRegisterObject(*RoleClass, this)) : nullptr;
		KindWithoutRole = RoleClass != nullptr ? EBFPolylineRoleType::None : Wanted;
		if (Previous != nullptr)
		{
			Project->UnregisterCreatedObject(Previous);
		}
		if (bListed)
		{
			Items->Add(this);
		}
		if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get()))
		{
			FBFProductAssembly Assembly;
			if (Object.Assembly != nullptr)
			{
				Assembly.InitFromCrdt(*Object.Assembly);
			}
			Bay->GetAssembly() = std::move(Assembly);
		}
		BindDataEvents(Project);
		PublishChange(EBFDataObjectChangeFlags::Shape);
	}
	if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get()))
	{
		if (Bay->ColumnOrientationIndex != Object.PointOrientationIndex || Bay->BayHeading != Object.PointHeading)
		{
			Bay->ColumnOrientationIndex = Object.PointOrientationIndex;
			Bay->BayHeading = Object.PointHeading;
			Bay->PublishChange(EBFDataObjectChangeFlags::Asset);
		}
	}
}
