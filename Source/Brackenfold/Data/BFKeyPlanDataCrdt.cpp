// The key plan in the shared document: its writer, its change path, its reader and its applier.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSchemaUtils.h"
#include "Source/Brackenfold/Data/BFUnderlayImageReplacement.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

namespace
{
	// Published by UpdateFromCrdt when the underlay image was replaced by another object or
	// removed.
	constexpr uint16 UnderlayImageChanged = 512;
}

std::shared_ptr<BFSchema::keyPlan> UBFKeyPlanData::WriteCrdtObject() const
{
	auto Object = BFSchema::keyPlan::Create();
	Object->Id = GetObjectId();
	Object->Name = Name;
	for (std::shared_ptr<BFSchema::polyline>& Polyline : BFSchemaUtils::ToSchemaPolylines(KeyplanItems))
	{
		Object->CanvasItems.Add(std::move(Polyline));
	}
	for (const TObjectPtr<UBFSpaceData>& Space : Spaces)
	{
		// Null spaces, and null deck regions below, are left out of the record.
		if (Space != nullptr)
		{
			Object->Spaces.Add(FBFCrdtMapping::WriteSpace(*Space));
		}
	}
	for (const TObjectPtr<UBFDeckRegion>& Region : DeckRegions)
	{
		if (Region != nullptr)
		{
			Object->DeckRegions.Add(FBFCrdtMapping::WriteDeckRegion(*Region));
		}
	}
	if (UnderlayImageData != nullptr)
	{
		Object->UnderlayImage = FBFCrdtMapping::WriteReferenceUnderlayImage(*UnderlayImageData);
	}
	// The record's field is a signed 32-bit one, so the low 32 bits are written; a value below
	// 2147483648 goes in as it is.
	Object->CreationTime = static_cast<int32>(static_cast<uint32>(CreationTime));
	return Object;
}

// The building's path followed by the "keyPlans" key and this key plan's id. Called through
// FindChangePath, which keeps the result.
FBFCrdtChangePath UBFKeyPlanData::BuildChangePath(const UBFBuildingData& Building) const
{
	FBFCrdtChangePath Path = Building.GetChangePath();
	// The resolver captures the ids by value and looks the building up in the project it is given,
	// so it does not depend on the building object this path was built from.
	const FGuid BuildingId = Building.GetObjectId();
	const FGuid Id = GetObjectId();
	Path.AddKeyAndId(
		"keyPlans", Id, BFCrdtPathParts::MakeWriter(this), BFCrdtPathParts::MakeResolver([BuildingId, Id](UBFProjectData& Project) {
			UBFBuildingData* Found = Project.FindObjectByGuid<UBFBuildingData>(BuildingId);
			if (Found == nullptr)
			{
				return false;
			}
			// Resolving can change the project: a stashed building is unstashed before its key
			// plans are looked through.
			if (Found->IsStashed())
			{
				Found->Unstash();
			}
			const auto& KeyPlans = Found->GetKeyPlans();
			// True only when the building lists a key plan of that id; being registered in the
			// project is not enough.
			return std::any_of(KeyPlans.begin(), KeyPlans.end(),
				[&Id](const UBFKeyPlanData* KeyPlan) { return KeyPlan != nullptr && KeyPlan->GetObjectId() == Id; });
		}));
	return Path;
}

const FBFCrdtChangePath* UBFKeyPlanData::FindChangePath() const
{
	const UBFBuildingData* Building = GetOwningBuilding();
	if (Building == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFKeyPlanData::GetChangePath: key plan %s belongs to no building", GetObjectId().ToString().c_str());
		return nullptr;
	}
	// What the building's path and this key plan's part are made of.
	const UBFProjectData* Project = Building->GetProjectData(/*bThroughDataOwner=*/false);
	// These three sources fill FBFChangePathSources, whose Add does not check its bound; a fourth
	// needs MaxObjects raised.
	FBFChangePathSources Sources;
	Sources.Add(this, GetObjectId());
	Sources.Add(Building, Building->GetObjectId());
	// The project may be null. Once there is one, the sources differ from the kept ones and the
	// path is built again.
	Sources.Add(Project, GetObjectIdSafe(Project));
	// The pointer leads into the kept member: the next rebuild overwrites the path in place, so a
	// caller that needs it for longer takes a copy.
	return &KeptChangePath.Get(Sources, [this, Building]() { return BuildChangePath(*Building); });
}

const FBFCrdtChangePath* UBFKeyPlanData::FindChangePath(uint64& OutBuildNumber) const
{
	// The path is looked up before the number is read, because the lookup may rebuild it; the
	// other way round, a new path could be paired with the old number. When the path is null the
	// number is still that of the last build, so callers go by the pointer.
	const FBFCrdtChangePath* Path = FindChangePath();
	OutBuildNumber = KeptChangePath.GetBuildNumber();
	return Path;
}

FBFCrdtChangePath UBFKeyPlanData::GetChangePath() const
{
	const FBFCrdtChangePath* Path = FindChangePath();
	// A copy, or an empty path for a key plan of no building.
	return Path != nullptr ? *Path : FBFCrdtChangePath();
}

FBFCrdtChangePath UBFKeyPlanData::GetChangePathForItem() const
{
	const FBFCrdtChangePath* Path = FindChangePath();
	// An item adds its list's key and its id.
	return Path != nullptr ? Path->CopyWithRoomFor(2) : FBFCrdtChangePath();
}

namespace
{
	// Whether the document's map holds a polyline of that id.
	bool DocumentHolds(const BFSchema::keyPlan& Object, const FGuid& Id)
	{
		// Compares the polyline's own id, not the key it is filed under, and passes over null
		// entries.
		for (const auto& [Key, Polyline] : Object.CanvasItems.Objects)
		{
			if (Polyline != nullptr && Polyline->Id == Id)
			{
				return true;
			}
		}
		return false;
	}

	// The document's polylines by priority, then id: a map keeps no order, and the items list is read
	// the same way every time.
	std::vector<std::shared_ptr<BFSchema::polyline>> InDrawingOrder(const BFSchema::keyPlan& Object)
	{
		std::vector<std::shared_ptr<BFSchema::polyline>> Polylines;
		Polylines.reserve(static_cast<std::size_t>(Object.CanvasItems.Num()));
		for (const auto& [Id, Polyline] : Object.CanvasItems.Objects)
		{
			if (Polyline != nullptr)
			{
				Polylines.push_back(Polyline);
			}
		}
		// Priorities 2, 1 and 1 come out as the two 1s, the lower id first, then the 2. Without
		// the id, lines of equal priority could come out in any order, since std::sort does not
		// keep the order of equals.
		std::sort(Polylines.begin(), Polylines.end(),
			[](const auto& A, const auto& B) { return A->Priority != B->Priority ? A->Priority < B->Priority : A->Id < B->Id; });
		return Polylines;
	}
}

void UBFKeyPlanData::ApplyCrdtItems(const BFSchema::keyPlan& Object, UBFProjectData& Project)
{
	// The polylines the page deleted: those the document held and holds no more. A line the
	// application made and has not written yet stays, for its next write.
	const UBFDataOwner* Owner = GetDataOwner();
	// Collected first and removed in a second loop, so the items are not changed while they are
	// walked.
	std::vector<UBFPolyLineData*> Dropped;
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyplanItems.GetAllItems())
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
		// Lines marked DoNotSerialize are passed over, whatever the document holds. Without a data
		// owner there is no list of held ids to ask, and absence from the document is enough to
		// drop a line.
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSerialize)
			&& !DocumentHolds(Object, Polyline->GetObjectId())
			&& (Owner == nullptr || Owner->GetDocumentHeldIds().Holds(Polyline->GetObjectId())))
		{
			Dropped.push_back(Polyline);
		}
	}
	for (UBFPolyLineData* Polyline : Dropped)
	{
		if (Owner != nullptr)
		{
			// Once forgotten, the id no longer counts as held by the document, so a line that
			// later has it again is not dropped for its absence.
			Owner->GetDocumentHeldIds().Forget(Polyline->GetObjectId());
		}
		KeyplanItems.Remove(Polyline);
		Polyline->MarkForDeletion();
		Project.UnregisterCreatedObject(Polyline);
	}
	for (const std::shared_ptr<BFSchema::polyline>& PolylineObject : InDrawingOrder(Object))
	{
		// Reshaping is for polylines that live in this key plan; one found under another outer
		// goes on to the adopt-or-create path below.
		if (UBFPolyLineData* Known = Project.FindObjectByGuid<UBFPolyLineData>(PolylineObject->Id);
			Known != nullptr && Known->GetOuter() == this)
		{
			// A polyline can be registered under this key plan without being among its items; the
			// check keeps a listed one from being added twice.
			if (!KeyplanItems.Contains(Known))
			{
				KeyplanItems.Add(Known);
			}
			Known->ApplyCrdtShape(*PolylineObject, &Project);
			continue;
		}
		UBFPolyLineData* Polyline = Project.AdoptOrCreateFromCrdt<UBFPolyLineData>(*PolylineObject, this);
		Polyline->InitFromCrdt(*PolylineObject, &Project);
		AddBoundItem(Polyline);
		// Published last, when the line is filled, listed and bound, so the listeners just bound
		// hear of it.
		Polyline->PublishChange(EBFDataObjectChangeFlags::Added);
	}
}

void UBFKeyPlanData::AddBoundItem(UBFPolyLineData* Polyline)
{
	if (Polyline == nullptr)
	{
		return;
	}
	KeyplanItems.Add(Polyline);
	Polyline->BindDataEvents(GetProjectData(/*bThroughDataOwner=*/false));
	if (UBFBuildingData* Building = GetOwningBuilding())
	{
		// Only the levels that show this key plan are bound; without a building the line gets its
		// own events and nothing more.
		for (UBFLevelData* Level : Building->GetLevels())
		{
			if (Level != nullptr && Level->KeyPlan == this)
			{
				Level->BindCanvasItem(Polyline);
			}
		}
	}
}

// The segments are not used: whichever part the page changed, the name, the polylines and the
// image are all compared with the record.
void UBFKeyPlanData::UpdateFromCrdt(std::shared_ptr<BFSchema::keyPlan> Object, std::vector<FBFCrdtPathSegment> RelativeSegments)
{
	(void)RelativeSegments;
	if (Object == nullptr)
	{
		return;
	}
	if (Name != Object->Name)
	{
		Name = Object->Name;
		QueueKeyPlanChanged();
	}
	// Without a project the polylines are left as they are, while the name and the image are still
	// taken.
	if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
	{
		ApplyCrdtItems(*Object, *Project);
	}
	UBFReferenceUnderlayImageData* Previous = UnderlayImageData;
	UnderlayImageData = BFUnderlayImageReplacement::Replace(Object->UnderlayImage, UnderlayImageData, this);
	// With an image in the record, a change is published when Replace gave another object; without
	// one, when there was an image before. An image that stays the same object, or none before and
	// after, publishes nothing here.
	if (Object->UnderlayImage != nullptr ? UnderlayImageData != Previous : Previous != nullptr)
	{
		PublishChange(UnderlayImageChanged);
	}
}

// Fills a newly made key plan: items are appended without looking for known ones, and nothing is
// bound or published here, unlike in ApplyCrdtItems.
void UBFKeyPlanData::InitFromCrdt(const BFSchema::keyPlan& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Name = Object.Name;
	for (const std::shared_ptr<BFSchema::polyline>& PolylineObject : InDrawingOrder(Object))
	{
		UBFPolyLineData* Polyline = Project->AdoptOrCreateFromCrdt<UBFPolyLineData>(*PolylineObject, this);
		Polyline->InitFromCrdt(*PolylineObject, Project);
		KeyplanItems.Add(Polyline);
	}
	// Spaces, and deck regions below, are taken in the map's own order; only the polylines are
	// sorted.
	for (const auto& [Id, SpaceObject] : Object.Spaces.Objects)
	{
		if (SpaceObject == nullptr)
		{
			continue;
		}
		UBFSpaceData* Space = Project->AdoptOrCreateFromCrdt<UBFSpaceData>(*SpaceObject, this);
		Space->InitFromCrdt(*SpaceObject, Project);
		Spaces.emplace_back(Space);
	}
	for (const auto& [Id, RegionObject] : Object.DeckRegions.Objects)
	{
		if (RegionObject == nullptr)
		{
			continue;
		}
		UBFDeckRegion* Region = Project->AdoptOrCreateFromCrdt<UBFDeckRegion>(*RegionObject, this);
		Region->InitFromCrdt(*RegionObject);
		DeckRegions.emplace_back(Region);
	}
	if (Object.UnderlayImage != nullptr)
	{
		UnderlayImageData = Project->AdoptOrCreateFromCrdt<UBFReferenceUnderlayImageData>(*Object.UnderlayImage, this);
		UnderlayImageData->InitFromCrdt(Object.UnderlayImage);
	}
	// Widening through int64 carries the sign, so what is read is written back the same: -1
	// becomes a value with all 64 bits set, whose low 32 bits WriteCrdtObject turns into -1 again.
	CreationTime = static_cast<uint64>(static_cast<int64>(Object.CreationTime));
}
