// The outgoing phase over the relay: queued change paths are resolved to the deepest object that
// exists in the document and the project, and written in one transaction the page receives.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"

namespace
{
	using namespace BFSharedDocTest;

	class SharedDocOutgoing : public FPhaseTest
	{
	protected:
		// The name of the page's copy of a building, or of one of its levels.
		std::string PageName(const FGuid& BuildingId, int32 Level = -1)
		{
			// Root stays in a local variable because Building, Levels and Name point into it; the
			// name is copied to a std::string before Root goes away. A missing building, level or
			// name all give an empty string, so a caller who waits for "empty" has to check
			// separately that the building is there.
			const wefta::Any Root = PageRoot();
			const wefta::Any* Building = PageBuilding(Root, BuildingId);
			if (Building != nullptr && Level >= 0)
			{
				const wefta::Any* Levels = Building->find("levels");
				Building = Levels != nullptr && static_cast<std::size_t>(Level) < Levels->as_array().size() ? &Levels->as_array()[static_cast<std::size_t>(Level)] : nullptr;
			}
			const wefta::Any* Name = Building != nullptr ? Building->find("name") : nullptr;
			return Name != nullptr ? std::string(Name->as_string()) : std::string();
		}

		// Steps until the outgoing phase has run once.
		void WriteOutgoing()
		{
			// From 1, a tick with something to write runs the outgoing phase and leaves the
			// counter at 2. With nothing to write it goes on to the pump and ends at 0, so the
			// check on 2 also proves that a write took place.
			Document().StepCounter = 1;
			Step(IdleMs);
			EXPECT_EQ(Document().StepCounter, 2);
		}
	};

	TEST_P(SharedDocOutgoing, ALevelAndItsBuildingAreWrittenAsTheBuildingInOneUpdate)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		Building->Name = "B renamed";
		Building->Levels[1]->Name = "L1 renamed";
		Owner->Outgoing = {Owner->LevelPath(Building, 1), Owner->BuildingPath(Building)};

		// An idle time of 0 ms is below the default delay of 100 ms, so these ticks must leave the
		// queue alone. The owner is not even asked for it, as Takes shows; the 1000 ms used later
		// is above the delay.
		for (int32 Tick = 0; Tick < 3; ++Tick)
		{
			Step(ActiveMs);
		}
		EXPECT_EQ(Owner->Outgoing.size(), 2u) << "nothing while the user is active";
		EXPECT_EQ(Owner->Takes, 0);

		// The project written before has already reached the page as updates, so the checks
		// compare with this count and not with zero.
		const int32 UpdatesBefore = Page->updates_seen(DocumentId);
		WriteOutgoing();
		EXPECT_TRUE(Owner->Outgoing.empty());
		EXPECT_EQ(Owner->WritesOf(Building->Id), 1);
		EXPECT_EQ(Owner->WritesOf(Building->Levels[1]->Id), 0) << "the building's path covers the level's";
		ASSERT_TRUE(wait_until([&] { return PageName(Building->Id) == "B renamed"; }));
		EXPECT_EQ(PageName(Building->Id, 1), "L1 renamed");
		EXPECT_EQ(Page->updates_seen(DocumentId) - UpdatesBefore, 1);

		// Our own write never comes back as a change of the page.
		EXPECT_FALSE(Document().HasIncomingPaths());
		// More idle ticks give an echo of the write, or a second write of the same change, the
		// time to show up.
		for (int32 Tick = 0; Tick < 4; ++Tick)
		{
			Step(IdleMs);
		}
		EXPECT_TRUE(Owner->Incoming.empty());
		EXPECT_EQ(Page->updates_seen(DocumentId) - UpdatesBefore, 1);
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_P(SharedDocOutgoing, ARemovedLevelResolvesToItsBuilding)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		// The path is built while the level still exists, since it is made from that level; only
		// then is the level removed. When the phase runs, the building is the deepest object left
		// on the path.
		Owner->Outgoing = {Owner->LevelPath(Building, 1)};
		Building->Levels.pop_back();
		WriteOutgoing();
		EXPECT_EQ(Owner->WritesOf(Building->Id), 1);
		ASSERT_TRUE(wait_until([&] { return PageName(Building->Id, 1).empty(); })) << "the level is gone from the page";
		// PageName is also empty when the whole building is missing, so this check on the first
		// level shows that just the second one went away.
		EXPECT_EQ(PageName(Building->Id, 0), "B L0");
	}

	TEST_P(SharedDocOutgoing, ARootWithoutAnIdGetsTheWholeProjectAndNothingElse)
	{
		const auto Building = Owner->AddBuilding("B");
		// WriteOwnersProject is not called here, so the root has no "_id" yet. Both queued paths
		// then end in a single write of the project, which already contains the building and its
		// level.
		Owner->Outgoing = {Owner->LevelPath(Building, 0), Owner->BuildingPath(Building)};
		WriteOutgoing();
		EXPECT_EQ(Owner->WritesOf(Owner->Project->Id), 1);
		EXPECT_EQ(Owner->WritesOf(Building->Id), 0);
		EXPECT_EQ(Owner->WritesOf(Building->Levels[0]->Id), 0);
		ASSERT_TRUE(wait_until([&] { return PageName(Building->Id) == "B"; }));
		const wefta::Any Root = PageRoot();
		const wefta::Any* Id = Root.find("_id");
		ASSERT_NE(Id, nullptr);
		EXPECT_EQ(Id->as_string(), Owner->Project->Id.ToString());
	}

	TEST_P(SharedDocOutgoing, APathWithoutARootIsReportedAndSkipped)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		int32 RootlessWrites = 0;
		FBFCrdtChangePath Rootless;
		// The path starts at a collection key with no root object before it. The first callback
		// counts its calls, so the zero checked at the end shows that the object was never asked
		// for.
		Rootless.AddKeyAndId("canvasItems", FGuid::NewGuid(),
			[&]
			{
				++RootlessWrites;
				return BFSchema::polyline::Create();
			},
			[](UObject*) { return true; });

		Owner->Outgoing = {Rootless};
		Document().StepCounter = 1;
		// Step is used and not WriteOutgoing, because that helper expects the counter to reach 2,
		// which needs something to write.
		Step(IdleMs);
		EXPECT_EQ(Document().StepCounter, 0) << "nothing to write: the tick went on to the pump";
		EXPECT_EQ(FReports::Take().size(), 1u);

		Building->Name = "B renamed";
		// The rootless path stands first, so the building's rename shows that skipping one path
		// does not stop those behind it. The reports were taken above, so the count of 1 belongs
		// to this round.
		Owner->Outgoing = {Rootless, Owner->BuildingPath(Building)};
		WriteOutgoing();
		EXPECT_EQ(FReports::Take().size(), 1u);
		EXPECT_EQ(RootlessWrites, 0);
		ASSERT_TRUE(wait_until([&] { return PageName(Building->Id) == "B renamed"; }));
	}

	INSTANTIATE_TEST_SUITE_P(BothThreadModes, SharedDocOutgoing, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
