// What the incoming phase reads for a page's change: the changed object alone, the others of its path
// when the data owner asks for them, and the whole document for a change of the project's own map;
// and the stderr line of each unfit value the reads find, told once per record and field.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"

#include "CrdtLib/wefta/types/ArrayRef.h"

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	using namespace BFSharedDocTest;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;

	// Checks how much of the document one incoming phase reads and what it tells about values that
	// do not fit. The page edits its own copy, Receive pumps the edit in and runs the phase, and
	// the outcome is found in the document's snapshot, in the owner's OnSnapshot callback or,
	// through ReceiveAndTell, in the captured stderr lines. The two buildings from SetUp let a
	// test tell the edited object from an untouched one. What has been told is remembered from one
	// receive to the next, so the order of edits within a test matters.
	class SharedDocIncomingRead : public FPhaseTest
	{
	protected:
		void SetUp() override
		{
			// The base fixture comes first, since Owner and the document are used right after it.
			FPhaseTest::SetUp();
			First = Owner->AddBuilding("First");
			Second = Owner->AddBuilding("Second");
			WriteOwnersProject();
		}

		// Pumps the page's edit in and runs one incoming phase.
		void Receive()
		{
			// A failed assertion leaves this function only; the calling test carries on with
			// whatever snapshot is there.
			ASSERT_TRUE(PumpUntilIncoming(1));
			Document().StepCounter = 0;
			Step();
		}

		// The page's edit received with stderr captured: the lines told of the page's values.
		std::vector<std::string> ReceiveAndTell()
		{
			// Capturing starts before the pump, so a line is caught whether it is told while
			// pumping or in the phase itself.
			testing::internal::CaptureStderr();
			Receive();
			std::istringstream Captured(testing::internal::GetCapturedStderr());
			std::vector<std::string> Lines;
			for (std::string Line; std::getline(Captured, Line);)
			{
				// Other output on stderr is ignored, so it cannot upset the exact comparison of
				// lines.
				if (Line.find("from the page") != std::string::npos)
				{
					Lines.push_back(Line);
				}
			}
			return Lines;
		}

		void EditFirstBuilding(const std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)>& Edit)
		{
			EditPageBuilding(First->Id, Edit);
		}

		// The building must have its \"levels\" array, because the result of the lookup is used
		// without a check.
		static wefta::ArrayRef Levels(const wefta::MapRef& Building) { return wefta::ArrayRef(Building.get("levels")->as_branch()); }

		std::shared_ptr<BFSchema::building> First;
		std::shared_ptr<BFSchema::building> Second;
	};

	TEST_P(SharedDocIncomingRead, AChangeInsideALevelReadsTheLevelAndTheRestOfItsPathOnRequest)
	{
		const FGuid Level = First->Levels[0]->Id;
		// Shows that the callback ran at all; without it, the checks inside could be skipped and
		// the test would still pass.
		bool bAsked = false;
		Owner->OnSnapshot = [&](const FBFSchemaSnapshot& Snapshot)
		{
			bAsked = true;
			EXPECT_FALSE(Snapshot.IsWhole());
			const auto ReadLevel = std::dynamic_pointer_cast<BFSchema::level>(Snapshot.FindObjectById(Level));
			ASSERT_NE(ReadLevel, nullptr);
			EXPECT_EQ(ReadLevel->Name, "Lobby");
			// The index must be looked at before the lookups by id below, because asking for an
			// object on the changed path reads it and adds to what the snapshot holds.
			EXPECT_FALSE(Snapshot.GetIndex().Contains(First->Id)) << "the building around it is not read unasked";
			EXPECT_FALSE(Snapshot.GetIndex().Contains(Second->Id));
			const auto ReadBuilding = std::dynamic_pointer_cast<BFSchema::building>(Snapshot.FindObjectById(First->Id));
			ASSERT_NE(ReadBuilding, nullptr);
			// Asking for the building reads all of it, both levels included, and not just the one
			// that changed.
			EXPECT_EQ(ReadBuilding->Levels.size(), 2u);
			const auto ReadProject = std::dynamic_pointer_cast<BFSchema::project>(Snapshot.FindObjectById(Owner->Project->Id));
			ASSERT_NE(ReadProject, nullptr) << "the root's id reads the whole document";
			EXPECT_NE(ReadProject->BuildingDesigns.Find(Second->Id), nullptr);
			EXPECT_EQ(Snapshot.FindObjectById(FGuid::NewGuid()), nullptr) << "an id on no changed path is not read";
		};
		EditFirstBuilding([](wefta::WriteTransaction& Txn, const wefta::MapRef& Building)
			{ wefta::MapRef(Levels(Building).get(Txn, 0)->as_branch()).insert_any(Txn, "name", Any::string("Lobby")); });
		Receive();
		EXPECT_TRUE(bAsked);
		ASSERT_TRUE(Document().Snapshot);
		// The callback refers to local variables of this test and must not outlive them.
		Owner->OnSnapshot = nullptr;
		EXPECT_EQ(Document().Snapshot->FindObjectById(FGuid::NewGuid()), nullptr);
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_P(SharedDocIncomingRead, AChangeOfTheProjectsOwnMapReadsTheWholeDocument)
	{
		// A key of the root map lies in no smaller object, so the project itself is what changed.
		Page->set(DocumentId, "_sentinel", Any::string("page"));
		Receive();
		ASSERT_TRUE(Document().Snapshot);
		EXPECT_TRUE(Document().Snapshot->IsWhole());
		EXPECT_NE(Document().Snapshot->FindObjectById(Second->Levels[1]->Id), nullptr);
	}

	TEST_P(SharedDocIncomingRead, EachUnfitRecordIsToldInOneLineAndRefused)
	{
		const FGuid Unknown = FGuid::NewGuid();
		const std::string FirstId = First->Id.ToString();
		const std::string LevelId = First->Levels[0]->Id.ToString();
		struct FCase
		{
			const char* Name;
			std::function<void(wefta::WriteTransaction&, const wefta::MapRef&)> Edit;
			std::string Line;
			bool bRefused;
			// The record applied for the change: the deepest one on its path.
			FGuid Applied;
		};
		// The first three records lack a field or have an unknown type and are refused; the last
		// is taken with its number clamped. A double holds 1e300, but a float ends near 3.4e38.
		// The unknown \"floor\" is named in its own line, yet the building is the record refused,
		// since adding to its levels is a change of the building.
		const FCase Cases[] = {
			{"a building without levels", [](wefta::WriteTransaction& Txn, const wefta::MapRef& Building) { (void)Building.remove(Txn, "levels"); },
				"BrackenfoldCrdt: refused from the page: building " + FirstId + ": levels: missing field", true, First->Id},
			{"a level without its key plan",
				[](wefta::WriteTransaction& Txn, const wefta::MapRef& Building)
				{ (void)wefta::MapRef(Levels(Building).get(Txn, 0)->as_branch()).remove(Txn, "keyPlan"); },
				"BrackenfoldCrdt: refused from the page: level " + LevelId + ": keyPlan: missing field", true, First->Levels[0]->Id},
			{"a level of a type no schema names",
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Building)
				{
					(void)Levels(Building).push_back(Txn,
						InsertableValue::map({{SharedString("_id"), InsertableValue(Any::string(Unknown.ToString()))},
							{SharedString("_type"), InsertableValue(Any::string("floor"))}}));
				},
				"BrackenfoldCrdt: refused from the page: floor " + Unknown.ToString() + ": _type: unknown type (floor)", true, First->Id},
			{"a height beyond single precision",
				[](wefta::WriteTransaction& Txn, const wefta::MapRef& Building) { Building.insert_any(Txn, "defaultLevelHeight", Any::number(1e300)); },
				"BrackenfoldCrdt: clamped from the page: building " + FirstId + ": defaultLevelHeight: number out of range", false, First->Id},
		};
		for (const FCase& Case : Cases)
		{
			// Each case on the document as the owner wrote it, once the page has it too.
			WriteDiff(*Owner->Project);
			// The levels and the key plan are what the first three cases disturb, so their return
			// shows that the page has the restored document. The height needs no such check
			// because its case is the last.
			ASSERT_TRUE(wait_until(
				[&]
				{
					const wefta::Any Root = PageRoot();
					const wefta::Any* Building = PageBuilding(Root, First->Id);
					const wefta::Any* PageLevels = Building != nullptr ? Building->find("levels") : nullptr;
					return PageLevels != nullptr && PageLevels->is(wefta::AnyKind::Array) && PageLevels->as_array().size() == 2
						&& PageLevels->as_array()[0].find("keyPlan") != nullptr;
				}))
				<< Case.Name;
			// Paths queued while the document was being restored must not count as the case's own
			// edit.
			Document().TakeIncomingPaths();
			EditFirstBuilding(Case.Edit);
			// The whole list is compared, so a second line about the same record would fail as
			// well.
			EXPECT_EQ(ReceiveAndTell(), std::vector<std::string>{Case.Line}) << Case.Name;
			ASSERT_TRUE(Document().Snapshot) << Case.Name;
			EXPECT_EQ(Document().Snapshot->IsRefused(Case.Applied), Case.bRefused) << Case.Name;
			// A clamped record differs from the stored one just as a refused one does, although it
			// is taken; the untouched building does not differ.
			EXPECT_TRUE(Document().Snapshot->DiffersFromWhatIsTaken(Case.Applied)) << Case.Name;
			EXPECT_FALSE(Document().Snapshot->DiffersFromWhatIsTaken(Second->Id)) << Case.Name;
		}
	}

	TEST_P(SharedDocIncomingRead, AnUnfitValueIsToldOnceUntilItsRecordReadsWithoutIt)
	{
		const std::vector<std::string> Told{
			"BrackenfoldCrdt: clamped from the page: building " + First->Id.ToString() + ": defaultLevelHeight: number out of range"};
		const auto SetHeight = [&](double Height)
		{ EditFirstBuilding([&](wefta::WriteTransaction& Txn, const wefta::MapRef& Building) { Building.insert_any(Txn, "defaultLevelHeight", Any::number(Height)); }); };
		// NaN and, further down, infinity are told in the same words as a finite number too large
		// for a float.
		SetHeight(std::numeric_limits<double>::quiet_NaN());
		EXPECT_EQ(ReceiveAndTell(), Told);

		// An edit elsewhere, the project's own map (which reads the whole document again) and an
		// edit of the same building that leaves the value tell nothing more.
		EditPageBuilding(Second->Id, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Building) { Building.insert_any(Txn, "name", Any::string("Annex")); });
		EXPECT_TRUE(ReceiveAndTell().empty());
		Page->set(DocumentId, "_sentinel", Any::string("page"));
		EXPECT_TRUE(ReceiveAndTell().empty());
		EditFirstBuilding([](wefta::WriteTransaction& Txn, const wefta::MapRef& Building) { Building.insert_any(Txn, "name", Any::string("Main")); });
		EXPECT_TRUE(ReceiveAndTell().empty());

		// Mended, then written anew: told anew.
		SetHeight(300.0);
		// Reading the building with a fitting height makes the record forget the complaint.
		// Without that, the infinity below would count as already told.
		EXPECT_TRUE(ReceiveAndTell().empty());
		SetHeight(std::numeric_limits<double>::infinity());
		EXPECT_EQ(ReceiveAndTell(), Told);
	}

	INSTANTIATE_TEST_SUITE_P(ThreadModes, SharedDocIncomingRead, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
