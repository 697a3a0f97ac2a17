// The building design in the shared document: its writer, its change path, its reader and its
// applier.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeptFields.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeFlags.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

// Carries a building to and from the shared document. The change path supplies a writer, which
// ends in WriteCrdtObject, and a resolver, which looks the building up by id. In the other
// direction InitFromCrdt fills a building by appending key plans and levels, while UpdateFromCrdt
// merges a later state into one already in use, keeping known objects and binding, publishing or
// deleting the rest. Both readers handle key plans before levels and take each id once. A stashed
// building is written from its kept object but unstashed before it is updated.
FBFCrdtChangePath UBFBuildingData::GetChangePath() const
{
	const UBFProjectData* Project = GetProjectData(false);
	FBFCrdtChangePath Path = Project != nullptr ? Project->GetChangePath() : FBFCrdtChangePath();
	const FGuid Id = GetObjectId();
	Path.AddKeyAndId("buildingDesigns", Id,
		BFCrdtPathParts::MakeWriter(this,
			[](const UBFBuildingData& Live) {
				if (const UBFDataOwner* Owner = Live.GetDataOwner())
				{
					Owner->GetDocumentHeldIds().Note(Live.GetObjectId());
				}
				return Live.WriteCrdtObject();
			}),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Found) { return Found.FindObjectByGuid<UBFBuildingData>(Id) != nullptr; }));
	return Path;
}

std::shared_ptr<BFSchema::building> UBFBuildingData::WriteCrdtObject() const
{
	// The lists of a stashed building are empty, so writing from the members would produce a
	// building without key plans or levels.
	if (IsStashed())
	{
		const FBFStashedBuildingData* Stashed = GetDataOwner()->StashedBuildings.Find(GetObjectId());
		// The cast gives null for a missing object as well as for one of another schema type; both
		// fall through to the report and the write from members.
		if (auto Kept = Stashed != nullptr ? std::dynamic_pointer_cast<BFSchema::building>(Stashed->SharedStateObject) : nullptr)
		{
			return Kept;
		}
		// Without a kept object the building is written from what it holds.
		BF_REPORT_FAILED_ASSERTION(
			"UBFBuildingData::WriteCrdtObject: stashed building %s has no stored object", GetObjectId().ToString().c_str());
	}
	auto Object = BFSchema::building::Create();
	Object->Id = GetObjectId();
	Object->Description = BuildingDescription;
	Object->LowestFloorNumber = LowestFloorNumber;
	Object->DefaultLevelHeight = DefaultLevelHeight;
	Object->GravitySolutionHash = LastGravityResultsHash;
	Object->ProductInstancesLastUpdatedAt = ProductInstancesLastUpdatedAt;
	// Only the low 32 bits fit the signed schema field. InitFromCrdt sign-extends them, so -1 is
	// read as 2^64 - 1 and written as -1 again.
	Object->CreationTime = static_cast<int32>(static_cast<uint32>(CreationTime));
	if (CalculatedData != nullptr)
	{
		Object->CalculatedData->Id = CalculatedData->GetObjectId();
		Object->CalculatedData->FootprintArea = CalculatedData->BuildingFootprintArea;
	}
	else
	{
		// Without calculated data the id is derived from the building's own id and a fixed string,
		// so no object has to be created in this const method.
		Object->CalculatedData->Id = FBFGuidUtils::HashString(GetObjectId(), std::string_view("buildingCalculatedData"));
	}
	for (const TObjectPtr<UBFKeyPlanData>& KeyPlan : KeyPlans)
	{
		if (KeyPlan != nullptr)
		{
			Object->KeyPlans.Add(KeyPlan->WriteCrdtObject());
		}
	}
	for (const TObjectPtr<UBFLevelData>& Level : Levels)
	{
		if (Level != nullptr)
		{
			Object->Levels.push_back(Level->WriteCrdtObject());
		}
	}
	// The building holds no name: the document's goes back as it was read.
	if (const auto Kept = FBFKeptRecords::FindFor<BFSchema::building>(*this))
	{
		// The names are those of the fields set above, so a field newly written here belongs in
		// the list too. The gravity solver settings are read by this class but not written, and
		// are therefore not listed.
		BFKeptFields::TakeFieldsNotWritten(*Object, *Kept,
			{"description", "lowestFloorNumber", "defaultLevelHeight", "keyPlans", "levels", "gravitySolutionHash", "calculatedData",
				"productInstancesLastUpdatedAt", "creationTime"});
	}
	return Object;
}

// Only the list changes: noting the change and marking the key plan for deletion are left to the
// caller, as ApplyCrdtKeyPlansAndLevels does.
void UBFBuildingData::RemoveKeyPlan(UBFKeyPlanData* KeyPlan) { std::erase(KeyPlans, KeyPlan); }

void UBFBuildingData::InitFromCrdt(const std::shared_ptr<BFSchema::building>& Object, UBFProjectData* Project)
{
	if (Object == nullptr || Project == nullptr)
	{
		return;
	}
	BuildingDescription = Object->Description;
	LowestFloorNumber = Object->LowestFloorNumber;
	DefaultLevelHeight = Object->DefaultLevelHeight;
	LastGravityResultsHash = Object->GravitySolutionHash;
	ProductInstancesLastUpdatedAt = Object->ProductInstancesLastUpdatedAt;
	CreationTime = static_cast<uint64>(static_cast<int64>(Object->CreationTime));
	if (Object->CalculatedData != nullptr)
	{
		CalculatedData = Project->AdoptOrCreateFromCrdt<UBFCalculatedBuildingData>(*Object->CalculatedData, this);
		CalculatedData->BuildingFootprintArea = Object->CalculatedData->FootprintArea;
	}
	ReadKeyPlansAndLevels(*Object, Project, /*bReportRepeats=*/true);
	// Both the settings and the distance are optional; when either is absent the member keeps its
	// value, which is -1 in a new building.
	if (Object->GravitySolverSettings != nullptr && Object->GravitySolverSettings->MinimumDoubleBeamDistance != nullptr)
	{
		MinimumDoubleBeamDistance = Object->GravitySolverSettings->MinimumDoubleBeamDistance->Value;
	}
}

// Runs over the lists twice: first only to detect repeated ids, then to create and read the
// objects. It appends without looking at what KeyPlans and Levels already hold, so a caller that
// wants exactly the document's lists must start with empty ones.
void UBFBuildingData::ReadKeyPlansAndLevels(const BFSchema::building& Object, UBFProjectData* Project, bool bReportRepeats)
{
	TSet<FGuid> KeyPlanIds;
	TSet<FGuid> LevelIds;
	bool bRepeated = false;
	for (const auto& [Id, KeyPlanObject] : Object.KeyPlans.Objects)
	{
		if (KeyPlanObject != nullptr)
		{
			// The test has to come before the Add, or each id would count as its own repeat.
			bRepeated |= KeyPlanIds.Contains(KeyPlanObject->Id);
			KeyPlanIds.Add(KeyPlanObject->Id);
		}
	}
	for (const std::shared_ptr<BFSchema::level>& LevelObject : Object.Levels)
	{
		if (LevelObject != nullptr)
		{
			bRepeated |= LevelIds.Contains(LevelObject->Id);
			LevelIds.Add(LevelObject->Id);
		}
	}
	if (bRepeated && bReportRepeats)
	{
		BF_REPORT_FAILED_ASSERTION(
			"A building containeed leveled up keyplans or levels. This is indicitive of a bug but has been dynamically patched.");
	}
	// The set is reused by the second pass; if it kept the ids of the first, each key plan would
	// be skipped as already read.
	KeyPlanIds.Empty();
	KeyPlans.reserve(KeyPlans.size() + static_cast<std::size_t>(Object.KeyPlans.Num()));
	for (const auto& [Id, KeyPlanObject] : Object.KeyPlans.Objects)
	{
		if (KeyPlanObject == nullptr || KeyPlanIds.Contains(KeyPlanObject->Id))
		{
			continue;
		}
		KeyPlanIds.Add(KeyPlanObject->Id);
		UBFKeyPlanData* KeyPlan = Project->AdoptOrCreateFromCrdt<UBFKeyPlanData>(*KeyPlanObject, this);
		KeyPlan->InitFromCrdt(*KeyPlanObject, Project);
		KeyPlans.emplace_back(KeyPlan);
	}
	LevelIds.Empty();
	Levels.reserve(Levels.size() + Object.Levels.size());
	for (const std::shared_ptr<BFSchema::level>& LevelObject : Object.Levels)
	{
		// The first occurrence sets the position: ids A, B, A give the levels A, B.
		if (LevelObject == nullptr || LevelIds.Contains(LevelObject->Id))
		{
			continue;
		}
		LevelIds.Add(LevelObject->Id);
		UBFLevelData* Level = Project->AdoptOrCreateFromCrdt<UBFLevelData>(*LevelObject, this);
		Level->InitFromCrdt(*LevelObject, Project);
		Levels.emplace_back(Level);
	}
}

void UBFBuildingData::UpdateFromCrdt(
	const std::shared_ptr<BFSchema::building>& Object, const std::vector<FBFCrdtPathSegment>& RelativeSegments)
{
	(void)RelativeSegments;
	// Must precede the merge, which reads Levels and KeyPlans directly: against the empty lists of
	// a stashed building each level of the document would look new.
	EnsureUnstashed();
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Object == nullptr || Project == nullptr)
	{
		return;
	}
	BuildingDescription = Object->Description;
	LowestFloorNumber = Object->LowestFloorNumber;
	if (Object->GravitySolverSettings != nullptr && Object->GravitySolverSettings->MinimumDoubleBeamDistance != nullptr)
	{
		MinimumDoubleBeamDistance = Object->GravitySolverSettings->MinimumDoubleBeamDistance->Value;
	}
	ApplyCrdtKeyPlansAndLevels(*Object, *Project);
	// Compared before assigning, so an update that leaves the height alone publishes no geometry
	// change for the building.
	if (DefaultLevelHeight != Object->DefaultLevelHeight)
	{
		DefaultLevelHeight = Object->DefaultLevelHeight;
		QueueHeightPipelines();
		PublishChange(static_cast<uint16>(ToMask(EBFDataObjectChangeFlags::Geometry | EBFDataObjectChangeFlags::Shape)));
	}
	QueueStructuralProductsPipeline();
}

// Works in a fixed order: new key plans, then the levels, then the removal of key plans, because
// whether a key plan is still in use can only be judged against the final level list.
void UBFBuildingData::ApplyCrdtKeyPlansAndLevels(const BFSchema::building& Object, UBFProjectData& Project)
{
	TSet<FGuid> DocumentKeyPlans;
	for (const auto& [Id, KeyPlanObject] : Object.KeyPlans.Objects)
	{
		if (KeyPlanObject == nullptr || DocumentKeyPlans.Contains(KeyPlanObject->Id))
		{
			continue;
		}
		DocumentKeyPlans.Add(KeyPlanObject->Id);
		// The lookup covers the whole project, not just KeyPlans. A key plan found there is left
		// as it is, unless it is still a stub, which has yet to be read.
		if (UBFKeyPlanData* Known = Project.FindObjectByGuid<UBFKeyPlanData>(KeyPlanObject->Id);
			Known != nullptr && !Project.IsStubFromCrdt(Known->GetObjectId()))
		{
			continue;
		}
		UBFKeyPlanData* KeyPlan = Project.AdoptOrCreateFromCrdt<UBFKeyPlanData>(*KeyPlanObject, this);
		KeyPlan->InitFromCrdt(*KeyPlanObject, &Project);
		AddKeyPlan(KeyPlan);
		KeyPlan->BindDataEvents(&Project);
		KeyPlan->PublishChange(EBFDataObjectChangeFlags::Added);
	}
	// The levels in the document's order: known ones kept, new ones read and bound.
	std::vector<TObjectPtr<UBFLevelData>> Ordered;
	TSet<FGuid> DocumentLevels;
	for (const std::shared_ptr<BFSchema::level>& LevelObject : Object.Levels)
	{
		if (LevelObject == nullptr || DocumentLevels.Contains(LevelObject->Id))
		{
			continue;
		}
		DocumentLevels.Add(LevelObject->Id);
		const auto Known = std::find_if(Levels.begin(), Levels.end(),
			[&LevelObject](const TObjectPtr<UBFLevelData>& Level) { return Level != nullptr && Level->GetObjectId() == LevelObject->Id; });
		if (Known != Levels.end())
		{
			(*Known)->ApplyCrdtFields(*LevelObject);
			Ordered.push_back(*Known);
			continue;
		}
		UBFLevelData* Level = Project.AdoptOrCreateFromCrdt<UBFLevelData>(*LevelObject, this);
		Level->InitFromCrdt(*LevelObject, &Project);
		Ordered.emplace_back(Level);
	}
	// Collected first, since deleting a level changes Levels and would invalidate a loop running
	// over it.
	std::vector<UBFLevelData*> Dropped;
	for (UBFLevelData* Level : Levels)
	{
		if (Level != nullptr && !DocumentLevels.Contains(Level->GetObjectId()))
		{
			Dropped.push_back(Level);
		}
	}
	for (UBFLevelData* Level : Dropped)
	{
		Level->MarkForDeletion();
		std::erase(Levels, Level);
	}
	// Levels has already lost the dropped ones here. With A, B, C held and A, C in the document,
	// both lists are now A, C and nothing more is done; C, A would replace the list without adding
	// a level.
	if (Ordered != Levels)
	{
		std::vector<UBFLevelData*> Added;
		for (UBFLevelData* Level : Ordered)
		{
			if (std::find(Levels.begin(), Levels.end(), Level) == Levels.end())
			{
				Added.push_back(Level);
			}
		}
		// Added had to be worked out before this move, which discards the old list. Binding and
		// publishing follow it, so handlers find the new levels already in place.
		Levels = std::move(Ordered);
		NoteLevelsChanged();
		for (UBFLevelData* Level : Added)
		{
			BindLevel(Level);
			Level->BindDataEvents(&Project);
			Level->PublishChange(EBFDataObjectChangeFlags::Added);
		}
	}
	std::vector<UBFKeyPlanData*> DroppedKeyPlans;
	for (UBFKeyPlanData* KeyPlan : KeyPlans)
	{
		if (KeyPlan != nullptr && !DocumentKeyPlans.Contains(KeyPlan->GetObjectId()))
		{
			DroppedKeyPlans.push_back(KeyPlan);
		}
	}
	for (UBFKeyPlanData* KeyPlan : DroppedKeyPlans)
	{
		const bool bInUse = std::any_of(
			Levels.begin(), Levels.end(), [KeyPlan](const UBFLevelData* Level) { return Level != nullptr && Level->KeyPlan == KeyPlan; });
		// Deleting the key plan would leave a level pointing at it, so it stays in the list and is
		// reported.
		if (bInUse)
		{
			BF_REPORT_FAILED_ASSERTION("Building %s: key plan %s is gone from the document while a level stands on it; it is kept",
				GetObjectId().ToString().c_str(), KeyPlan->GetObjectId().ToString().c_str());
			continue;
		}
		RemoveKeyPlan(KeyPlan);
		NoteLevelsChanged();
		KeyPlan->MarkForDeletion();
	}
}
