// A stand-in data owner for the shared-state document's phases: its "data objects" are schema
// objects of a small project (buildings with key plans and levels), its change paths are built the
// way the data classes build theirs, and it records what the document asks of it and hands it.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// What the data owner was handed by one incoming phase.
struct FStandInIncoming
{
	// Copies of the paths, already resolved against the owner's project.
	std::vector<FBFChangedPath> Paths;
	bool bHadSnapshot = false;
	// Sampled during the call, because the document may take the owner off the root set as soon as
	// the phase ends.
	bool bWasRooted = false;
	bool bOnGameThread = false;
};

// The paths it builds capture this object by raw pointer, so it must outlive any path still queued
// in a document. They hold buildings and key plans by shared pointer.
class UStandInDataOwner : public UObject, public IBFSharedStateDataOwner
{
	DECLARE_CLASS(UStandInDataOwner, UObject)

public:
	UStandInDataOwner() : Project(BFSchema::project::Create()) {}

	UObject* GetOwnerObject() override { return this; }

	// Hands over the queue and leaves it empty, so a change is offered once and a test must refill
	// Outgoing for the next phase. Takes also counts the calls that found nothing.
	std::vector<FBFCrdtChangePath> TakeOutgoingChanges() override
	{
		++Takes;
		return std::exchange(Outgoing, {});
	}

	// The owner stands for its own project object. The presence checks in the paths below ignore
	// the object they are given and look in Project instead.
	UObject* GetCurrentProject() override { return this; }

	// Project stays as it was; what the document holds goes to ReadProject, where a test can
	// inspect it.
	void SetCurrentProjectFromSharedDocument() override
	{
		++Rebuilds;
		ReadProject = FSharedStateDocument::Get()->ReadProjectSnapshot();
	}

	void ProcessIncomingChanges(TSet<FBFChangedPath> ChangedPaths, const std::optional<FBFSchemaSnapshot>& Snapshot) override
	{
		FStandInIncoming Received;
		for (const FBFChangedPath& Path : ChangedPaths)
		{
			// The set's elements are const here and resolving changes the path, so a copy is
			// resolved.
			FBFChangedPath Resolved = Path;
			Resolved.ResolveAgainstProject(Project->Id, [this](const FGuid& Id) { return Holds(Id); });
			Received.Paths.push_back(std::move(Resolved));
		}
		Received.bHadSnapshot = Snapshot.has_value();
		// Runs before the entry is added to Incoming, so a callback that looks there does not find
		// the current phase yet.
		if (OnSnapshot && Snapshot.has_value())
		{
			OnSnapshot(*Snapshot);
		}
		Received.bWasRooted = IsRooted();
		Received.bOnGameThread = IsInGameThread();
		Incoming.push_back(std::move(Received));
	}

	std::pair<FBFCrdtChangePath, FBFCrdtChangePath> GetDuplicatePairChangePaths(const FGuid& Source, const FGuid& Copy) override
	{
		// Tries buildings first, then the key plans of each building. Levels are not searched, so
		// a level's id gives the empty path, as an unknown id does.
		const auto PathOf = [this](const FGuid& Id) -> FBFCrdtChangePath
		{
			if (const auto Building = Project->BuildingDesigns.Find(Id))
			{
				return BuildingPath(Building);
			}
			for (const auto& Pair : Project->BuildingDesigns.Objects)
			{
				if (const auto KeyPlan = Pair.Value->KeyPlans.Find(Id))
				{
					return KeyPlanPath(Pair.Value, KeyPlan);
				}
			}
			return FBFCrdtChangePath();
		};
		FBFCrdtChangePath SourcePath = PathOf(Source);
		FBFCrdtChangePath CopyPath = PathOf(Copy);
		// The answer is both paths or neither: if only one id is found, its path is dropped too.
		if (SourcePath.Segments.empty() || CopyPath.Segments.empty())
		{
			return {};
		}
		return {std::move(SourcePath), std::move(CopyPath)};
	}

	// Whether the project holds a building, key plan or level of that id.
	bool Holds(const FGuid& Id) const
	{
		for (const auto& Pair : Project->BuildingDesigns.Objects)
		{
			const auto& Building = Pair.Value;
			if (Building->Id == Id || Building->KeyPlans.Find(Id))
			{
				return true;
			}
			// Levels are an ordered list without lookup by id, unlike buildings and key plans, so
			// they are compared one by one.
			for (const auto& Level : Building->Levels)
			{
				if (Level->Id == Id)
				{
					return true;
				}
			}
		}
		return false;
	}

	// The returned building is the one the project holds, so later edits to it show in the next
	// write of the project. With the default count, "B" gets the levels "B L0" and "B L1".
	std::shared_ptr<BFSchema::building> AddBuilding(const std::string& Name, int32 Levels = 2)
	{
		auto Building = BFSchema::building::Create();
		Building->Name = Name;
		for (int32 Index = 0; Index < Levels; ++Index)
		{
			auto Level = BFSchema::level::Create();
			Level->Name = Name + " L" + std::to_string(Index);
			Building->Levels.push_back(Level);
		}
		Project->BuildingDesigns.Add(Building);
		return Building;
	}

	// The root that the other paths extend. The writer runs when the document asks for the object,
	// not when the path is built, so it hands out the project as it is at that moment.
	FBFCrdtChangePath ProjectPath()
	{
		FBFCrdtChangePath Path;
		Path.InitRoot(Project->Id,
			[this]
			{
				++Written[Project->Id];
				return std::shared_ptr<FBFSchemaObject>(Project);
			});
		return Path;
	}

	// The captured pointer keeps the building alive even after it leaves the project. That is why
	// presence is asked of the project by id and not judged from the pointer.
	FBFCrdtChangePath BuildingPath(const std::shared_ptr<BFSchema::building>& Building)
	{
		FBFCrdtChangePath Path = ProjectPath();
		const FGuid Id = Building->Id;
		Path.AddKeyAndId("buildingDesigns", Id,
			[this, Building]
			{
				++Written[Building->Id];
				return std::shared_ptr<FBFSchemaObject>(Building);
			},
			[this, Id](UObject*) { return Project->BuildingDesigns.Find(Id) != nullptr; });
		return Path;
	}

	// The presence check asks only the building. Whether that building is still in the project is
	// the check of the segment before it.
	FBFCrdtChangePath KeyPlanPath(const std::shared_ptr<BFSchema::building>& Building, const std::shared_ptr<BFSchema::keyPlan>& KeyPlan)
	{
		FBFCrdtChangePath Path = BuildingPath(Building);
		const FGuid Id = KeyPlan->Id;
		Path.AddKeyAndId("keyPlans", Id,
			[this, KeyPlan]
			{
				++Written[KeyPlan->Id];
				return std::shared_ptr<FBFSchemaObject>(KeyPlan);
			},
			[Building, Id](UObject*) { return Building->KeyPlans.Find(Id) != nullptr; });
		return Path;
	}

	// A level is addressed by position, so the path also remembers the id found there when it was
	// built. Index must be in range at that time, otherwise at() throws.
	FBFCrdtChangePath LevelPath(const std::shared_ptr<BFSchema::building>& Building, int32 Index)
	{
		FBFCrdtChangePath Path = BuildingPath(Building);
		const FGuid Id = Building->Levels.at(static_cast<std::size_t>(Index))->Id;
		const auto InPlace = [Building, Index, Id]
		{
			// With levels a and b and a path to index 1, removing a leaves one level and the size
			// test fails; inserting one before b puts a's id at index 1 and the id test fails. The
			// size is tested first so that the element access stays in range.
			return Index < static_cast<int32>(Building->Levels.size()) && Building->Levels[static_cast<std::size_t>(Index)]->Id == Id;
		};
		Path.AddKeyAndIndex("levels", Index,
			[this, Building, Index, InPlace]() -> std::shared_ptr<FBFSchemaObject>
			{
				// The list may have changed since the path was built. A moved level yields null
				// and is not counted as written, so a different level never goes out under this
				// path.
				if (!InPlace())
				{
					return nullptr;
				}
				auto Level = Building->Levels[static_cast<std::size_t>(Index)];
				++Written[Level->Id];
				return Level;
			},
			[InPlace](UObject*) { return InPlace(); });
		return Path;
	}

	// Looks up without creating an entry; an object whose writer never ran counts as 0.
	int32 WritesOf(const FGuid& Id) const
	{
		const auto Found = Written.find(Id);
		return Found != Written.end() ? Found->second : 0;
	}

	std::shared_ptr<BFSchema::project> Project;
	std::vector<FBFCrdtChangePath> Outgoing;
	std::vector<FStandInIncoming> Incoming;
	// Called with each phase's snapshot while the application runs.
	std::function<void(const FBFSchemaSnapshot&)> OnSnapshot;
	// How often each object's writer ran.
	std::map<FGuid, int32> Written;
	int32 Takes = 0;
	// Calls to rebuild the project from the document, which the hand-over test expects once per
	// adoption.
	int32 Rebuilds = 0;
	std::shared_ptr<FBFSchemaObject> ReadProject;
};
