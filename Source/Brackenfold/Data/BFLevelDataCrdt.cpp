// The level in the shared document: its writer, its change path, its reader and the applier of
// page changes of its product instances.
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeptFields.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

namespace
{
	// Handed to PublishChange by UpdateFromCrdt after it has replaced a product instance.
	constexpr uint16 InstancesChanged = 128;

	// Gives -1 for a level its building does not list; the resolver in GetChangePath then answers
	// false for that index.
	int32 IndexAmongLevels(UBFBuildingData& Building, const UBFLevelData* Level)
	{
		const auto& Levels = Building.GetLevels();
		const auto Found = std::find(Levels.begin(), Levels.end(), Level);
		return Found == Levels.end() ? -1 : static_cast<int32>(Found - Levels.begin());
	}
}

// Extends the building's own path by "levels" and this level's index, so the building must be
// reachable and unstashed first. Without a building the failure is reported and an empty path
// returned.
FBFCrdtChangePath UBFLevelData::GetChangePath() const
{
	UBFBuildingData* Building = GetBuilding();
	if (Building == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFLevelData::GetChangePath: level %s belongs to no building", GetObjectId().ToString().c_str());
		return FBFCrdtChangePath();
	}
	// A level's building is stashed only between a stash and its undoing; unstashing one that is
	// not stashed would report.
	if (Building->IsStashed())
	{
		Building->Unstash();
	}
	FBFCrdtChangePath Path = Building->GetChangePath();
	const int32 Index = IndexAmongLevels(*Building, this);
	const FGuid BuildingId = Building->GetObjectId();
	const FGuid Id = GetObjectId();
	// The resolver captures ids and the index instead of object pointers, and looks everything up
	// again when it runs. It holds only while the level keeps its place: if the level at index 2
	// drops to 1 because one below it went, Levels[2] is another level or past the end, and the
	// answer is false.
	Path.AddKeyAndIndex(
		"levels", Index, BFCrdtPathParts::MakeWriter(this), BFCrdtPathParts::MakeResolver([BuildingId, Id, Index](UBFProjectData& Project) {
			UBFBuildingData* Found = Project.FindObjectByGuid<UBFBuildingData>(BuildingId);
			if (Found == nullptr)
			{
				return false;
			}
			if (Found->IsStashed())
			{
				Found->Unstash();
			}
			const auto& Levels = Found->GetLevels();
			// The range is tested before the access, which covers both -1 and a list that has
			// since shrunk.
			return Index >= 0 && Index < static_cast<int32>(Levels.size()) && Levels[Index] != nullptr
				&& Levels[Index]->GetObjectId() == Id;
		}));
	return Path;
}

std::shared_ptr<BFSchema::level> UBFLevelData::WriteCrdtObject() const
{
	auto Object = BFSchema::level::Create();
	Object->Id = GetObjectId();
	if (CalculatedStructuralPlan != nullptr)
	{
		FBFProductInstancePool& Pool = CalculatedStructuralPlan->Instances;
		// The count is read again before each step, as the pool's order may grow while it is written.
		for (int32 Index = 0; Index < static_cast<int32>(Pool.GetOrderedStructIds().size()); ++Index)
		{
			// An ordered id for which the pool returns no instance is skipped.
			if (const FBFProductInstance* Instance = Pool.GetByOrderedIndex(Index))
			{
				Object->ProductInstances.Add(Instance->WriteCrdtObject());
			}
		}
	}
	Object->Name = LevelName;
	Object->OverriddenLevelHeight = OverriddenLevelHeight;
	if (CalculatedStructuralPlan != nullptr)
	{
		// Each wall line becomes two consecutive points, start then end, which InitFromCrdt pairs
		// up again: 3 lines give 6 points, read back from indexes 0, 2 and 4.
		Object->CalculatedPlanViewWallLines.reserve(2 * CalculatedStructuralPlan->PlanViewWallLines.size());
		for (const FBFPlanViewWallLine& Line : CalculatedStructuralPlan->PlanViewWallLines)
		{
			Object->CalculatedPlanViewWallLines.push_back(Line.Start);
			Object->CalculatedPlanViewWallLines.push_back(Line.End);
		}
	}
	if (KeyPlan != nullptr)
	{
		Object->KeyPlan = FBFSchemaWeakRef(KeyPlan->GetObjectId(), "keyPlan");
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION(
			"UBFLevelData::WriteCrdtObject: level %s has no key plan; \"keyPlan\" is not written", GetObjectId().ToString().c_str());
	}
	// The level holds no take-down messages of the page's solver: they go back as they were read.
	if (const auto Kept = FBFKeptRecords::FindFor<BFSchema::level>(*this))
	{
		// The names are those of fields this writer fills itself. A field newly written above
		// needs its name here too, so that the kept record is not asked for it.
		BFKeptFields::TakeFieldsNotWritten(
			*Object, *Kept, {"name", "overiddenLevelHeight", "keyPlan", "productInstances", "calculatedPlanViewWallLines"});
	}
	return Object;
}

void UBFLevelData::UpdateFromCrdt(std::shared_ptr<BFSchema::level> Object, std::vector<FBFCrdtPathSegment> RelativeSegments)
{
	if (Object == nullptr)
	{
		return;
	}
	// The empty test must come first, as front() on an empty vector is undefined. An empty path
	// thus takes the fields branch, which leaves the product instances alone.
	if (RelativeSegments.empty() || RelativeSegments.front() != FBFCrdtPathSegment::MakeKey("productInstances"))
	{
		ApplyCrdtFields(*Object);
		return;
	}
	FBFSchemaPathVisitor Finder(std::move(RelativeSegments), BFSchema::productInstance::StaticTypeId);
	Object->VisitFields(Finder);
	// The type is checked again because the static_cast below relies on it.
	if (!Finder.HasFound() || Finder.GetFound()->GetTypeId() != BFSchema::productInstance::StaticTypeId)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	if (CalculatedStructuralPlan == nullptr)
	{
		return;
	}
	const auto& Changed = static_cast<const BFSchema::productInstance&>(*Finder.GetFound());
	FBFProductInstancePool& Pool = CalculatedStructuralPlan->Instances;
	// Removing by id before adding keeps one entry per id and moves the changed one to the back:
	// A, B, C with a change of A becomes B, C, A.
	Pool.Remove(Changed.Id);
	FBFProductInstance Instance;
	Instance.InitFromCrdt(Changed);
	Pool.Add(Instance);
	PublishChange(InstancesChanged);
}

void UBFLevelData::ApplyCrdtFields(const BFSchema::level& Object)
{
	// Must run before the plain assignment: once LevelName held the new text, the setter would
	// find equal names and treat a real rename as no change.
	SetLevelName(Object.Name);
	// The setter takes a change of letter case for none; the document's spelling is kept.
	LevelName = Object.Name;
	SetOverriddenLevelHeight(Object.OverriddenLevelHeight);
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	// A document without a key plan, or with the one already in use, leaves the level's key plan
	// and its handlers as they are.
	if (Project == nullptr || !Object.KeyPlan.IsSet() || Object.KeyPlan.Target == GetObjectIdSafe(KeyPlan))
	{
		return;
	}
	// Key plans and levels of one building share the same outer, so comparing outers is the test
	// for belonging to it.
	if (UBFKeyPlanData* Found = Project->FindObjectByGuid<UBFKeyPlanData>(Object.KeyPlan.Target);
		Found != nullptr && Found->GetOuter() == GetOuter())
	{
		SetKeyPlan(Found, /*bForce=*/false);
	}
	else
	{
		BF_REPORT_FAILED_ASSERTION("Level %s: the document's key plan %s is none of its building's; the level keeps its own",
			GetObjectId().ToString().c_str(), Object.KeyPlan.Target.ToString().c_str());
	}
}

// Fills the members directly instead of through the setters, so no name, height or key plan events
// are raised here, unlike in ApplyCrdtFields.
void UBFLevelData::InitFromCrdt(const BFSchema::level& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	// Comes before both loops, which store instances and wall lines in the plan. An existing plan
	// is reused, and the wall lines are appended to those it holds.
	if (CalculatedStructuralPlan == nullptr)
	{
		CalculatedStructuralPlan =
			Cast<UBFCalculatedStructuralPlan>(Project->CreateAndRegisterObject(UBFCalculatedStructuralPlan::StaticClass(), this));
	}
	for (const auto& [Id, InstanceObject] : Object.ProductInstances.Objects)
	{
		if (InstanceObject == nullptr)
		{
			continue;
		}
		FBFProductInstance Instance;
		Instance.InitFromCrdt(*InstanceObject);
		CalculatedStructuralPlan->Instances.Add(Instance);
	}
	LevelName = Object.Name;
	OverriddenLevelHeight = Object.OverriddenLevelHeight;
	if (Object.KeyPlan.IsSet())
	{
		KeyPlan = Project->FindOrCreateStubFromCrdt<UBFKeyPlanData>(Object.KeyPlan.Target);
	}
	const std::vector<FVector2D>& Points = Object.CalculatedPlanViewWallLines;
	// Testing Index + 1 avoids the unsigned wrap that size() - 1 would give for an empty list, and
	// drops an unpaired last point: 5 points make 2 lines.
	for (std::size_t Index = 0; Index + 1 < Points.size(); Index += 2)
	{
		CalculatedStructuralPlan->PlanViewWallLines.push_back(FBFPlanViewWallLine{Points[Index], Points[Index + 1]});
	}
}
