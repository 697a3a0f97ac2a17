// The space in the shared document: its place below its key plan under "spaces", its outgoing
// change and its reader.
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

FBFCrdtChangePath UBFSpaceData::GetChangePath() const
{
	// The path is built from the key plan that is the space's outer. A space outside one is
	// reported and yields an empty path.
	const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(GetOuter());
	if (KeyPlan == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFSpaceData::GetChangePath: space %s lies in no key plan", GetObjectId().ToString().c_str());
		return FBFCrdtChangePath();
	}
	FBFCrdtChangePath Path = KeyPlan->GetChangePathForItem();
	const FGuid Id = GetObjectId();
	const FGuid KeyPlanId = KeyPlan->GetObjectId();
	Path.AddKeyAndId("spaces", Id, BFCrdtPathParts::MakeWriter(this, [](const UBFSpaceData& Live) { return FBFCrdtMapping::WriteSpace(Live); }),
		BFCrdtPathParts::MakeResolver([Id, KeyPlanId](UBFProjectData& Project) {
			const UBFSpaceData* Space = Project.FindObjectByGuid<UBFSpaceData>(Id);
			const UBFKeyPlanData* Owner = Space != nullptr ? Cast<UBFKeyPlanData>(Space->GetOuter()) : nullptr;
			return Owner != nullptr && Owner->GetObjectId() == KeyPlanId;
		}));
	return Path;
}

void UBFSpaceData::QueueOutgoingChange() const
{
	// The path is built only when there is a data owner, so a space without one does nothing here.
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

void UBFSpaceData::InitFromCrdt(const BFSchema::space& Object, UBFProjectData* Project)
{
	Area = Object.Area;
	// Null loops are skipped and the others keep their order, on which the point tests rely for
	// the outer loop.
	for (const std::shared_ptr<BFSchema::edgeLoop>& Loop : Object.EdgeLoops)
	{
		if (Loop != nullptr)
		{
			EdgeLoops.emplace_back().Points = Loop->Points;
		}
	}
	bIsValid = Object.bIsValid;
	for (const FBFSchemaWeakRef& Node : Object.Nodes)
	{
		Nodes.push_back(Node.Target);
	}
	// Without a valid id or a project the type stays as it was; on a new space that is none, which
	// means the default type. The member is assigned directly, not through SetSpaceType, so this
	// reader broadcasts no type change and queues nothing itself.
	if (Object.SpaceType.Target.IsValid() && Project != nullptr)
	{
		// An id registered for an object of another class names no space type: the type stays.
		if (UBFSpaceTypeData* SpaceType = Project->FindOrCreateStubFromCrdt<UBFSpaceTypeData>(Object.SpaceType.Target))
		{
			SpaceTypeData = SpaceType;
		}
	}
	TopologyHash = static_cast<uint32>(Object.TopologyHash);
}
