// The polyline in the shared document: its writer, its change path, its reader and the applier of
// the page's changes of a bay.
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeptFields.h"
#include "Source/Brackenfold/Data/BFKeptOutgoingPath.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

namespace
{
	constexpr uint16 AssemblyChanged = 256;
	// Bay (1) has no schema role of its own number: DeckPartition (2) to DepthWidthMeasure (11) are
	// written one lower, and Bay is the schema's 0.
	BFSchema::EPolylineRole ToSchemaRole(EBFPolylineRoleType RoleType)
	{
		const int32 Value = static_cast<int32>(RoleType);
		if (Value >= static_cast<int32>(EBFPolylineRoleType::DeckPartition)
			&& Value <= static_cast<int32>(EBFPolylineRoleType::DepthWidthMeasure))
		{
			return static_cast<BFSchema::EPolylineRole>(Value - 1);
		}
		return BFSchema::EPolylineRole::Bay;
	}

	bool PlacementIsOnCanvas(const UBFDesignCanvas& Canvas, const UBFBuildingPlacementData* Placement)
	{
		const auto& Placed = Canvas.GetPlacedObjects();
		return std::any_of(Placed.begin(), Placed.end(),
			[Placement](const TScriptInterface<IBFPlaceableData>& Entry) { return Entry.GetObject() == Placement; });
	}

	// A building placement's part: the design option that owns its canvas, the canvas, the placement.
	FBFCrdtChangePath MakePlacementPath(const UBFBuildingPlacementData& Placement)
	{
		const UBFDesignCanvas* Canvas = Cast<UBFDesignCanvas>(Placement.GetOuter());
		const UBFTopLevelDesignOptionData* DesignOption =
			Canvas != nullptr ? Cast<UBFTopLevelDesignOptionData>(Canvas->GetOuter()) : nullptr;
		if (DesignOption == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("UBFPolyLineData::GetChangePath: building placement %s lies on no design option's canvas",
				Placement.GetObjectId().ToString().c_str());
			return FBFCrdtChangePath();
		}
		FBFCrdtChangePath Path = DesignOption->GetChangePath();
		const FGuid CanvasId = Canvas->GetObjectId();
		const FGuid OptionId = DesignOption->GetObjectId();
		Path.AddKey("canvas",
			BFCrdtPathParts::MakeWriter(Canvas, [](const UBFDesignCanvas& Live) { return FBFCrdtMapping::WriteDesignCanvas(Live); }),
			BFCrdtPathParts::MakeResolver([CanvasId, OptionId](UBFProjectData& Project) {
				const UBFTopLevelDesignOptionData* Option = Project.FindObjectByGuid<UBFTopLevelDesignOptionData>(OptionId);
				return Option != nullptr && Option->Canvas != nullptr && Option->Canvas->GetObjectId() == CanvasId;
			}));
		const FGuid PlacementId = Placement.GetObjectId();
		// The document keeps placements under "canvasItems", the canvas's own key.
		Path.AddKeyAndId("canvasItems", PlacementId,
			BFCrdtPathParts::MakeWriter(
				&Placement, [](const UBFBuildingPlacementData& Live) { return FBFCrdtMapping::WriteBuildingPlacement(Live); }),
			BFCrdtPathParts::MakeResolver([PlacementId, CanvasId](UBFProjectData& Project) {
				const UBFBuildingPlacementData* Found = Project.FindObjectByGuid<UBFBuildingPlacementData>(PlacementId);
				const UBFDesignCanvas* FoundCanvas = Project.FindObjectByGuid<UBFDesignCanvas>(CanvasId);
				return Found != nullptr && FoundCanvas != nullptr && PlacementIsOnCanvas(*FoundCanvas, Found);
			}));
		return Path;
	}
}

std::shared_ptr<BFSchema::polyline> UBFPolyLineData::WriteCrdtObject() const
{
	auto Object = BFSchema::polyline::Create();
	Object->Id = GetObjectId();
	for (const TObjectPtr<UBFNodeData>& Node : Nodes)
	{
		if (Node == nullptr)
		{
			continue;
		}
		auto SchemaNode = BFSchema::node::Create();
		SchemaNode->Id = Node->GetObjectId();
		SchemaNode->Coords = Node->GetNodeCoords();
		Object->Nodes.push_back(std::move(SchemaNode));
	}
	Object->Priority = Priority;
	Object->bIsClosed = bIsClosed;
	Object->PointOrientationIndex = -1;
	const EBFPolylineRoleType RoleType = RoleComponent != nullptr ? RoleComponent->GetRoleType() : EBFPolylineRoleType::None;
	Object->Role = ToSchemaRole(RoleType);
	const UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get());
	if (Bay != nullptr)
	{
		Object->PointOrientationIndex = Bay->ColumnOrientationIndex;
		Object->PointHeading = Bay->BayHeading;
		Object->Assembly = FBFCrdtMapping::WriteProductAssembly(Bay->GetAssembly());
	}
	else
	{
		// No assembly of its own: the placeholder keeps one id, so rewriting the polyline adds nothing.
		Object->Assembly->Id = FBFGuidUtils::HashString(GetObjectId(), std::string_view("productAssembly"));
	}
	// What the polyline does not hold goes back as the document held it: a line without a bay role
	// keeps the assembly and the point orientation the page gave it, every line its overlay, and a
	// line without a role and without a kind of its own the kind of the record.
	const std::shared_ptr<const BFSchema::polyline> Kept = FBFKeptRecords::FindFor<BFSchema::polyline>(*this);
	if (RoleComponent == nullptr && KindWithoutRole != EBFPolylineRoleType::None)
	{
		Object->Role = ToSchemaRole(KindWithoutRole);
		if (Kept != nullptr)
		{
			BFKeptFields::TakeFieldsNotWritten(*Object, *Kept, {"nodes", "isClosed", "priority", "role"});
		}
	}
	else if (RoleComponent == nullptr)
	{
		if (Kept != nullptr)
		{
			BFKeptFields::TakeFieldsNotWritten(*Object, *Kept, {"nodes", "isClosed", "priority"});
		}
		else
		{
			BF_REPORT_FAILED_ASSERTION("UBFPolyLineData::WriteCrdtObject: polyline %s has no role; it is written as a bay without bay data",
				GetObjectId().ToString().c_str());
		}
	}
	else if (Kept != nullptr)
	{
		if (Bay != nullptr)
		{
			BFKeptFields::TakeFieldsNotWritten(
				*Object, *Kept, {"nodes", "isClosed", "priority", "role", "assembly", "pointOrientationIndex", "pointHeading"});
			if (Object->Assembly != nullptr && Kept->Assembly != nullptr && Kept->Assembly->Id == Object->Assembly->Id)
			{
				BFKeptFields::KeepAssembly(*Object->Assembly, *Kept->Assembly);
			}
		}
		else
		{
			BFKeptFields::TakeFieldsNotWritten(*Object, *Kept, {"nodes", "isClosed", "priority", "role"});
		}
	}
	return Object;
}

void UBFPolyLineData::QueueOutgoingChangeTo(UBFDataOwner& Owner) const
{
	const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(GetOuter());
	uint64 KeyPlanPathBuild = 0;
	if (KeyPlan == nullptr || KeyPlan->FindChangePath(KeyPlanPathBuild) == nullptr)
	{
		KeptOutgoingPath.reset();
		Owner.QueueOutgoingChange(GetChangePath());
		return;
	}
	const FGuid Id = GetObjectId();
	FBFKeptOutgoingPath* Kept = KeptOutgoingPath.get();
	if (Kept == nullptr || Kept->KeyPlan != KeyPlan || Kept->KeyPlanPathBuild != KeyPlanPathBuild || Kept->Id != Id)
	{
		if (Kept == nullptr)
		{
			KeptOutgoingPath = std::make_unique<FBFKeptOutgoingPath>();
			Kept = KeptOutgoingPath.get();
		}
		Kept->KeyPlan = KeyPlan;
		Kept->KeyPlanPathBuild = KeyPlanPathBuild;
		Kept->Id = Id;
		Kept->Path = GetChangePath();
		Kept->Form = FBFOutgoingChangeQueue::FormOf(Kept->Path);
	}
	Owner.QueueOutgoingChange(Kept->Path, Kept->Form);
}

FBFCrdtChangePath UBFPolyLineData::GetChangePath() const
{
	FBFCrdtChangePath Path;
	// Annotation lines of placements and design options stand under "annotationItems" there.
	const char* ItemsKey = "annotationItems";
	if (const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(GetOuter()))
	{
		Path = KeyPlan->GetChangePathForItem();
		ItemsKey = "canvasItems";
	}
	else if (const UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(GetOuter()))
	{
		Path = MakePlacementPath(*Placement);
	}
	else if (const UBFTopLevelDesignOptionData* DesignOption = Cast<UBFTopLevelDesignOptionData>(GetOuter()))
	{
		Path = DesignOption->GetChangePath();
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("UBFPolyLineData::GetChangePath: no valid owning change path found for poly line instance: outer: %s",
			GetOuter() != nullptr ? GetOuter()->GetName().c_str() : "None");
		ItemsKey = "canvasItems";
	}
	const FGuid Id = GetObjectId();
	Path.AddKeyAndId(ItemsKey, Id, BFCrdtPathParts::MakeWriter(this),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Project) { return Project.FindObjectByGuid(Id) != nullptr; }));
	return Path;
}

namespace
{
	// The bay takes the document's assembly under the document's id and publishes the change: a fresh
	// id would write the bay's next assembly as another record, without what the page keeps in this one.
	void TakeAssembly(UBFStructuralBayPolylineRole& Bay, const BFSchema::polyline& Object)
	{
		FBFProductAssembly Assembly;
		if (Object.Assembly != nullptr)
		{
			Assembly.InitFromCrdt(*Object.Assembly);
		}
		Bay.GetAssembly() = std::move(Assembly);
		Bay.PublishChange(AssemblyChanged);
	}
}

void UBFPolyLineData::UpdateFromCrdt(
	std::shared_ptr<BFSchema::polyline> Object, std::vector<FBFCrdtPathSegment> RelativeSegments, UBFProjectData* Project)
{
	if (Object == nullptr || Object->GetTypeId() != BFSchema::polyline::StaticTypeId)
	{
		return;
	}
	const bool bBelowAssembly = !RelativeSegments.empty() && RelativeSegments.front() == FBFCrdtPathSegment::MakeKey("assembly");
	if (!bBelowAssembly)
	{
		ApplyCrdtShape(*Object, Project);
		// An assembly the page put in place of the bay's own changes the polyline's map, not one below it.
		UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get());
		if (Bay != nullptr && Object->Assembly != nullptr && Object->Assembly->Id != Bay->GetAssembly().InstanceId)
		{
			TakeAssembly(*Bay, *Object);
		}
		return;
	}
	// The assembly on the path only confirms the kind of change; the polyline's own is read.
	FBFSchemaPathVisitor Finder(std::move(RelativeSegments), BFSchema::productAssembly::StaticTypeId);
	Object->VisitFields(Finder);
	if (!Finder.HasFound() || Finder.GetFound()->GetTypeId() != BFSchema::productAssembly::StaticTypeId)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get());
	if (Object->Role != BFSchema::EPolylineRole::Bay || Bay == nullptr)
	{
		return;
	}
	Bay->ColumnOrientationIndex = Object->PointOrientationIndex;
	Bay->BayHeading = Object->PointHeading;
	TakeAssembly(*Bay, *Object);
}

void UBFPolyLineData::InitFromCrdt(const BFSchema::polyline& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Nodes.reserve(Nodes.size() + Object.Nodes.size());
	for (const std::shared_ptr<BFSchema::node>& NodeObject : Object.Nodes)
	{
		if (NodeObject == nullptr)
		{
			continue;
		}
		UBFNodeData* Node = Project->AdoptOrCreateFromCrdt<UBFNodeData>(*NodeObject, this);
		Node->SetNodeCoords(NodeObject->Coords);
		Nodes.emplace_back(Node);
	}
	Priority = Object.Priority;
	bIsClosed = Object.bIsClosed;
	const int32 RoleIndex = static_cast<int32>(Object.Role);
	if (RoleIndex < 0 || RoleIndex > static_cast<int32>(BFSchema::EPolylineRole::DepthWidthMeasure))
	{
		BF_REPORT_FAILED_ASSERTION(
			"Polyline %s has the unknown role %d and is read without a role", GetObjectId().ToString().c_str(), RoleIndex);
		return;
	}
	const EBFPolylineRoleType RoleType = static_cast<EBFPolylineRoleType>(RoleIndex + 1);
	const UClass* const* RoleClass = UBFPolylineRole::GetRoleClassMap().Find(RoleType);
	if (RoleClass == nullptr)
	{
		KindWithoutRole = RoleType;
		return;
	}
	RoleComponent = Cast<UBFPolylineRole>(Project->CreateAndRegisterObject(*RoleClass, this));
	if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get()))
	{
		Bay->ColumnOrientationIndex = Object.PointOrientationIndex;
		Bay->BayHeading = Object.PointHeading;
		// Read as the document holds it, under its own id: a fresh one would make the next write
		// of the polyline rewrite its assembly.
		FBFProductAssembly Assembly;
		if (Object.Assembly != nullptr)
		{
			Assembly.InitFromCrdt(*Object.Assembly);
		}
		Bay->GetAssembly() = std::move(Assembly);
	}
}
