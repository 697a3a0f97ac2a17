// The building's gravity hash against its first form, which rebuilt the spatial cache and folded
// the ids in the order a query of it gave: on random buildings whose elements make the cache's
// tree split, with levels sharing key plans, top-of-level lines, single-node lines and lines that
// do not feed the hash (or stay out of the cache) among them.
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "tests/Source/Brackenfold/Analysis/PipelineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace
{
constexpr uint64 Feeds = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);

int32 FoldIds(const std::vector<FGuid>& Ids)
{
	uint32 Hash = 0;
	for (const FGuid& Id : Ids)
	{
		Hash = HashCombine(Hash, FCrc::MemCrc32(&Id, sizeof(FGuid)));
	}
	return static_cast<int32>(Hash);
}

void AddOnce(std::vector<FGuid>& Ids, const FGuid& Id)
{
	if (std::find(Ids.begin(), Ids.end(), Id) == Ids.end())
	{
		Ids.push_back(Id);
	}
}

// The first form: the cache rebuilt, then the ids in the order its query gives them.
int32 HashOfARebuiltCache(UBFBuildingData* Building)
{
	const FBFSpatialCacheResultSet Results =
		BFSpatialUtils::MakeSpatialQueryContext(Building, /*bTopOfLevel=*/false, /*bRebuild=*/true).WithAttributes(Feeds).Execute(Building, -1);
	std::vector<FGuid> Ids;
	for (const FBFSpatialCacheResult& Record : Results.Records)
	{
		AddOnce(Ids, Record.OwnerId);
	}
	return FoldIds(Ids);
}

// The ids in the order they are gathered, which the tree reorders: a case where this equals the
// hash could not tell a fold in the wrong order.
int32 HashInGatheredOrder(UBFBuildingData* Building)
{
	const FBFSpatialGraph Graph = BFSpatialGraph::Build(Building, -1, /*bFollowReferences=*/true);
	std::vector<FGuid> Ids;
	for (const FBFSpatialCacheElement& Element : FBFSpatialCache::GatherElements(Graph, /*bRaiseTopOfLevel=*/false))
	{
		if ((Element.Attributes & Feeds) != 0)
		{
			AddOnce(Ids, Element.ObjectId);
		}
	}
	return FoldIds(Ids);
}

class GravityHashOrder : public FPipelineFixture
{
protected:
	struct FCase
	{
		std::string Name;
		uint32 Seed = 0;
		int32 KeyPlans = 1;
		int32 Levels = 1;
		int32 Lines = 0;
		// The plan's size: lines reach across it, and shorter ones cluster.
		double Size = 1000.0;
	};

	// Random lines of every kind on the key plan, some of one node, some long and some on the
	// plan's centre lines.
	static void AddRandomLines(UBFKeyPlanData* KeyPlan, const FCase& Case, std::mt19937& Random)
	{
		const UClass* Roles[] = {UBFSpatialPolylineRole::StaticClass(), UBFDeckPartitionPolylineRole::StaticClass(),
			UBFStructuralBayPolylineRole::StaticClass(), UBFGuidePolylineRole::StaticClass(), UBFLengthMeasurePolylineRole::StaticClass()};
		std::uniform_real_distribution<double> Coordinate(0.0, Case.Size);
		std::uniform_int_distribution<int32> Pick(0, 99);
		for (int32 Line = 0; Line < Case.Lines; ++Line)
		{
			const int32 Kind = Pick(Random);
			const FVector2D Start(Coordinate(Random), Coordinate(Random));
			// Kinds below 10 keep their single node.
			std::vector<FVector2D> Points = {Start};
			if (Kind >= 10 && Kind < 20)
			{
				Points = {{0.0, Start.Y}, {Case.Size, Start.Y}};
			}
			else if (Kind >= 20 && Kind < 25)
			{
				Points = {{Case.Size / 2, 0.0}, {Case.Size / 2, Start.Y}};
			}
			else if (Kind >= 25)
			{
				for (int32 Node = 0; Node < 1 + Kind % 3; ++Node)
				{
					Points.push_back(Points.back() + FVector2D(Coordinate(Random) / 40 - Case.Size / 80, Coordinate(Random) / 40 - Case.Size / 80));
				}
			}
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Roles[Kind % 5], /*bClosed=*/Kind % 11 == 0 && Points.size() > 2, Points);
			KeyPlan->KeyplanItems.Add(Polyline);
		}
	}

	UBFBuildingData* MakeBuilding(const FCase& Case)
	{
		std::mt19937 Random(Case.Seed);
		UBFBuildingData* Made = AddBuilding();
		FBFEventContext Context("Adding a building");
		std::vector<UBFKeyPlanData*> Plans;
		for (int32 Plan = 0; Plan < Case.KeyPlans; ++Plan)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Made, "Plan");
			SetOutline(KeyPlan, Square(0, 0, Case.Size));
			AddRandomLines(KeyPlan, Case, Random);
			Made->AddKeyPlan(KeyPlan);
			Plans.push_back(KeyPlan);
		}
		// Levels take the key plans in turn, so plans are shared once there are more levels.
		for (int32 Index = 0; Index < Case.Levels; ++Index)
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Made, Plans[static_cast<std::size_t>(Index % Case.KeyPlans)], "Level");
			Made->AddLevel(Level);
			Level->SetOverriddenLevelHeight(250.0f + 50.0f * static_cast<float>(Index % 3));
		}
		return Made;
	}
};

TEST_F(GravityHashOrder, RandomBuildingsHashAsTheirRebuiltCacheWouldGive)
{
	const std::vector<FCase> Cases = {
		{"one level, too few lines to split the tree", 1, 1, 1, 8, 1000.0},
		{"one level, a few hundred lines", 2, 1, 1, 300, 2000.0},
		{"five levels on two key plans", 3, 2, 5, 120, 3000.0},
		{"ten levels on one key plan, lines clustered on a wide plan", 4, 1, 10, 200, 20000.0},
		{"three key plans, each on its own level", 5, 3, 3, 150, 1500.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UBFBuildingData* Made = MakeBuilding(Case);
		RunAllPipelineTasks();
		const int32 Expected = HashOfARebuiltCache(Made);
		Made->CurrentGravityHash = Expected + 1;
		Made->UpdateGravityHash();
		EXPECT_EQ(Made->CurrentGravityHash, Expected);
		if (Case.Lines > 100)
		{
			EXPECT_NE(HashInGatheredOrder(Made), Expected) << "the tree reorders the ids";
		}
	}
}
}
