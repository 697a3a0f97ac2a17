// The deck region in the shared document: its place below its key plan under "deckRegions", its
// outgoing change, its reader and the applier of the page's changes.
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <cmath>

namespace
{
// The change flag handed to PublishChange once a new assembly has been stored.
constexpr uint16 AssemblyChanged = 256;
constexpr double DirectionTolerance = 1e-4;
}

FBFCrdtChangePath UBFDeckRegion::GetChangePath() const
{
	const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(GetOuter());
	if (KeyPlan == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFDeckRegion::GetChangePath: deck region %s lies in no key plan", GetObjectId().ToString().c_str());
		// The empty path stands for a region whose outer is not a key plan.
		return FBFCrdtChangePath();
	}
	FBFCrdtChangePath Path = KeyPlan->GetChangePathForItem();
	const FGuid Id = GetObjectId();
	// The writer works on the live region it is handed. The resolver captures only the id, by
	// value, and looks the region up in the project it is given, so it holds no pointer to this
	// object and answers false once the id no longer resolves.
	Path.AddKeyAndId("deckRegions", Id, BFCrdtPathParts::MakeWriter(this, [](const UBFDeckRegion& Live) { return FBFCrdtMapping::WriteDeckRegion(Live); }),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Project) { return Project.FindObjectByGuid<UBFDeckRegion>(Id) != nullptr; }));
	return Path;
}

void UBFDeckRegion::QueueOutgoingChange() const
{
	// A region without a data owner queues nothing.
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

void UBFDeckRegion::InitFromCrdt(const BFSchema::deckRegion& Object)
{
	for (const std::shared_ptr<BFSchema::edgeLoop>& Loop : Object.EdgeLoops)
	{
		// A null loop is skipped. Loops already held stay in front of the new ones, so a second
		// read would double the outline.
		if (Loop != nullptr)
		{
			EdgeLoops.emplace_back().Points = Loop->Points;
		}
	}
	if (Object.Assembly != nullptr)
	{
		Assembly.InitFromCrdt(*Object.Assembly);
	}
	PanelizationDirection = Object.PanelizationDirection;
	CalculatedLabelLocation = Object.CalculatedLabelLocation;
}

void UBFDeckRegion::ApplyCrdtUpdate(const std::shared_ptr<FBFSchemaObject>& Object, const std::vector<FBFCrdtPathSegment>& RemainingPath,
	UBFProjectData* Project)
{
	(void)Project;
	if (Object == nullptr)
	{
		return;
	}
	std::shared_ptr<FBFSchemaObject> AssemblyObject;
	if (RemainingPath.empty())
	{
		// Reading another type as a deck region would read what it does not hold.
		if (Object->GetTypeId() != BFSchema::deckRegion::StaticTypeId)
		{
			BF_REPORT_ASSERTION_FAILED();
			return;
		}
		const auto& Region = static_cast<const BFSchema::deckRegion&>(*Object);
		// X and Y are compared separately. With (0, 1) held, an incoming (0.00005, 1) passes,
		// while (0.001, 1) or the opposite (0, -1) returns here, with nothing stored or published.
		if (std::abs(Region.PanelizationDirection.X - PanelizationDirection.X) > DirectionTolerance ||
			std::abs(Region.PanelizationDirection.Y - PanelizationDirection.Y) > DirectionTolerance)
		{
			return;
		}
		AssemblyObject = Region.Assembly;
	}
	else
	{
		FBFSchemaPathVisitor Finder(RemainingPath, BFSchema::productAssembly::StaticTypeId);
		Object->VisitFields(Finder);
		if (!Finder.HasFound())
		{
			BF_REPORT_ASSERTION_FAILED();
			return;
		}
		AssemblyObject = Finder.GetFound();
	}
	// Both branches meet at this type test because the cast below is unchecked. A null assembly
	// passes it on purpose.
	if (AssemblyObject != nullptr && AssemblyObject->GetTypeId() != BFSchema::productAssembly::StaticTypeId)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	// A fresh assembly: the reader appends its precursors.
	FBFProductAssembly Read;
	if (AssemblyObject != nullptr)
	{
		Read.InitFromCrdt(static_cast<const BFSchema::productAssembly&>(*AssemblyObject));
	}
	// With a null assembly this stores the default one, which clears what the region held.
	Assembly = std::move(Read);
	PublishChange(AssemblyChanged);
}
