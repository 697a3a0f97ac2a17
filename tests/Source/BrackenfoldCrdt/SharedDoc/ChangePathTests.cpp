// Change paths: segment equality and their resolution in the document and against the project.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <set>

namespace
{
	using namespace BFSharedDocTest;

	// Checks how a change path finds the object it stands for. A path starts at a root and grows
	// by pairs of segments, each pair with one callback that supplies the object and one that
	// tells whether the project still has it. ResolveInDocument comes first and walks the document
	// as far as the segments exist; ResolveAgainstProject then backs up to the deepest object the
	// project still has and trims the resolved segments to match. The fixture writes one small
	// project, and its tests make document and project disagree in different ways.
	TEST(SharedDocPathSegment, KeysCompareIgnoringCaseAndNeverEqualIndices)
	{
		using Segment = FBFCrdtPathSegment;
		EXPECT_EQ(Segment::MakeKey("Levels"), Segment::MakeKey("levels"));
		EXPECT_EQ(Segment::MakeKey(""), Segment::MakeKey(""));
		EXPECT_FALSE(Segment::MakeKey("levels") == Segment::MakeKey("level"));
		EXPECT_FALSE(Segment::MakeKey("1") == Segment::MakeIndex(1));
		EXPECT_EQ(Segment::MakeIndex(2), Segment::MakeIndex(2));
		const std::vector<Segment> A = {Segment::MakeKey("buildingDesigns"), Segment::MakeKey("ABC")};
		const std::vector<Segment> B = {Segment::MakeKey("BUILDINGDESIGNS"), Segment::MakeKey("abc")};
		// Paths that compare equal must hash equal, or a hashed container would miss a path
		// spelled in another case.
		EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
		// The empty path is a prefix of every path, and a longer path is never a prefix of a
		// shorter one.
		EXPECT_TRUE(BFCrdtPath::IsPrefixOf({}, A));
		EXPECT_TRUE(BFCrdtPath::IsPrefixOf({A[0]}, B));
		EXPECT_FALSE(BFCrdtPath::IsPrefixOf(A, {A[0]}));
	}

	// A project with one building of two levels, written into the document; the paths below are
	// those the data classes build for the building and its levels.
	class SharedDocChangePath : public FSharedDocTest
	{
	protected:
		void SetUp() override
		{
			FSharedDocTest::SetUp();
			Project = BFSchema::project::Create();
			Building = BFSchema::building::Create();
			for (const char* Name : {"L0", "L1"})
			{
				auto Level = BFSchema::level::Create();
				Level->Name = Name;
				Building->Levels.push_back(Level);
			}
			Project->BuildingDesigns.Add(Building);
			// Comes last, so that the document receives the building with both levels already in
			// place.
			WritePlain(*Project);
		}

		FBFCrdtChangePath ProjectPath()
		{
			FBFCrdtChangePath Path;
			// The callbacks capture the fixture and read its members when called, so they see
			// later changes, and the path must not outlive the test.
			Path.InitRoot(Project->Id, [this] { return std::shared_ptr<FBFSchemaObject>(Project); });
			return Path;
		}

		FBFCrdtChangePath BuildingPath()
		{
			FBFCrdtChangePath Path = ProjectPath();
			Path.AddKeyAndId("buildingDesigns", Building->Id, [this] { return std::shared_ptr<FBFSchemaObject>(Building); },
				[this](UObject*) { return bBuildingInProject; });
			return Path;
		}

		FBFCrdtChangePath LevelPath(int32 Index)
		{
			FBFCrdtChangePath Path = BuildingPath();
			// The object callback indexes the levels without a check of its own, so it relies on
			// the second callback having accepted the index.
			Path.AddKeyAndIndex("levels", Index, [this, Index] { return std::shared_ptr<FBFSchemaObject>(Building->Levels[Index]); },
				[this, Index](UObject*) { return Index < static_cast<int32>(Building->Levels.size()); });
			return Path;
		}

		std::shared_ptr<BFSchema::project> Project;
		std::shared_ptr<BFSchema::building> Building;
		bool bBuildingInProject = true;
	};

	TEST_F(SharedDocChangePath, LevelResolvesToItsOwnMap)
	{
		FBFCrdtChangePath Path = LevelPath(1);
		{
			// The block ends the transaction before the path is resolved against the project.
			FBFCrdtTransaction Transaction(false);
			ASSERT_TRUE(Path.ResolveInDocument(Root(), Transaction));
		}
		EXPECT_EQ(Path.ResolvedSegments.size(), 4u);
		// The four segments are buildingDesigns, the building's id, levels and the index; the
		// fifth branch is the root they start from.
		EXPECT_EQ(Path.LevelBranches.size(), 5u);
		Path.ResolveAgainstProject(nullptr);
		EXPECT_EQ(Path.TargetObject, Building->Levels[1]);
		ASSERT_TRUE(Path.TargetBranch);
		EXPECT_EQ(Path.ResolvedSegments.size(), 4u);
	}

	TEST_F(SharedDocChangePath, RemovedLevelResolvesToItsBuilding)
	{
		FBFCrdtChangePath Path = LevelPath(1);
		{
			FBFCrdtTransaction Transaction(false);
			ASSERT_TRUE(Path.ResolveInDocument(Root(), Transaction));
		}
		// Removed only after the document walk, so the document still has the level. Index 1 is
		// now not below the size of 1, and the path falls back to the building.
		Building->Levels.pop_back();
		Path.ResolveAgainstProject(nullptr);
		EXPECT_EQ(Path.TargetObject, Building);
		EXPECT_EQ(Path.ResolvedSegments.size(), 2u) << "buildingDesigns and the building's id";
	}

	TEST_F(SharedDocChangePath, BuildingUnknownToTheProjectResolvesToTheProject)
	{
		FBFCrdtChangePath Path = LevelPath(0);
		{
			FBFCrdtTransaction Transaction(false);
			ASSERT_TRUE(Path.ResolveInDocument(Root(), Transaction));
		}
		// With the levels cleared as well, both callbacks refuse, so the path backs up past the
		// building and no segment is left.
		bBuildingInProject = false;
		Building->Levels.clear();
		Path.ResolveAgainstProject(nullptr);
		EXPECT_EQ(Path.TargetObject, Project);
		EXPECT_TRUE(Path.ResolvedSegments.empty());
	}

	TEST_F(SharedDocChangePath, MissingSegmentsStopTheWalk)
	{
		// The document holds two levels, so index 5 is missing. The walk still succeeds and keeps
		// the three segments it found.
		FBFCrdtChangePath Path = LevelPath(5);
		{
			FBFCrdtTransaction Transaction(false);
			ASSERT_TRUE(Path.ResolveInDocument(Root(), Transaction));
		}
		EXPECT_EQ(Path.ResolvedSegments.size(), 3u) << "the array exists, its sixth element does not";
		Path.ResolveAgainstProject(nullptr);
		EXPECT_EQ(Path.TargetObject, Building);
	}

	TEST_F(SharedDocChangePath, RootWithAnotherIdGetsTheWholeProject)
	{
		FBFCrdtChangePath Path = LevelPath(0);
		// Replaces the id given to InitRoot, so it no longer matches the project written to the
		// document. Resolving still succeeds, but the target widens to the project.
		Path.ProjectId = FGuid::NewGuid();
		{
			FBFCrdtTransaction Transaction(false);
			ASSERT_TRUE(Path.ResolveInDocument(Root(), Transaction));
		}
		Path.ResolveAgainstProject(nullptr);
		EXPECT_EQ(Path.TargetObject, Project);
		EXPECT_TRUE(Path.ResolvedSegments.empty());
	}

	TEST_F(SharedDocChangePath, PathWithoutARootIsNotResolved)
	{
		FBFCrdtChangePath Path;
		// InitRoot was not called, so there is no root to start from; the path is refused and its
		// target stays empty.
		Path.AddKeyAndId("canvasItems", FGuid::NewGuid(), [] { return BFSchema::polyline::Create(); }, [](UObject*) { return true; });
		FBFCrdtTransaction Transaction(false);
		EXPECT_FALSE(Path.HasRoot());
		EXPECT_FALSE(Path.ResolveInDocument(Root(), Transaction));
		EXPECT_FALSE(Path.TargetObject);
	}
}
