// What the differential writer counts as a change.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
	using namespace BFSharedDocTest;

	// Pins down which differences between a schema object and the root map make the differential
	// write touch the document. The object is first written whole with WritePlain, so the map and
	// the object agree; then either the object is changed or Store plants a value in the map, and
	// a diff write follows. The events raised on the root map, or a read back, tell what was
	// written: no event means that the writer took both sides for equal. The root map is the state
	// shared by these steps, so their order matters.
	class SharedDocDiffWriter : public FSharedDocTest
	{
	protected:
		// Stores one raw value under Key of the root map, as the page would.
		void Store(const char* Key, const CrdtInput& Value)
		{
			// The transaction ends with this function, so the insert is over before a test builds
			// its event counter and is not counted as part of the diff write.
			FBFCrdtTransaction Transaction(true);
			crdt_map_insert(Root(), Transaction.Get(), Key, &Value);
		}

		// The number of deep-observer events a diff write of Object onto the root map makes.
		uint32_t EventsOfDiffWrite(FBFSchemaObject& Object)
		{
			// Built right before the write and read right after it, so that events from setting up
			// the test stay out of the count.
			const FEventCounter Counter(Root());
			WriteDiff(Object);
			return Counter.Events;
		}

		double StoredNumber(const char* Key)
		{
			// A missing key and a value that is not a float both come back as -1.0, so a test
			// should not expect -1.0 as a real number.
			FBFCrdtTransaction Transaction(false);
			CrdtOutput* Stored = crdt_map_get(Root(), Transaction.Get(), Key);
			const double* Number = Stored != nullptr ? crdt_output_read_float(Stored) : nullptr;
			// The number is copied out before Stored is destroyed, because the pointer leads into
			// that output.
			const double Value = Number != nullptr ? *Number : -1.0;
			crdt_output_destroy(Stored);
			return Value;
		}
	};

	TEST_F(SharedDocDiffWriter, FloatsCompareInSinglePrecision)
	{
		auto Data = BFSchema::buildingCalculatedData::Create();
		WritePlain(*Data);

		// The stored double 0.1 and 0.1f widened to a double (about 0.1000000015) differ, so a
		// comparison in double precision would write here. Narrowing the stored value first gives
		// the same float, and the page's more exact 0.1 stays in place.
		Store("footprintArea", crdt_input_float(0.1));
		Data->FootprintArea = 0.1f;
		EXPECT_EQ(EventsOfDiffWrite(*Data), 0u) << "0.1 over a stored 0.1 is the same 32-bit value";
		EXPECT_EQ(StoredNumber("footprintArea"), 0.1);

		Store("footprintArea", crdt_input_float(100.0));
		// Floats near 100 are about 0.0000076 apart, so this literal becomes the very next float,
		// about 100.0000076. A comparison with a tolerance would miss it; one step is already a
		// change.
		Data->FootprintArea = 100.00001f;
		EXPECT_EQ(EventsOfDiffWrite(*Data), 1u);
		EXPECT_EQ(StoredNumber("footprintArea"), static_cast<double>(100.00001f));
	}

	TEST_F(SharedDocDiffWriter, ChangeOfLetterCaseAloneIsWritten)
	{
		auto Level = BFSchema::level::Create();
		Level->Name = "Wall";
		WritePlain(*Level);
		// The two names differ in one letter's case alone, so a string comparison that ignores
		// case would lose this rename.
		Level->Name = "wall";
		EXPECT_EQ(EventsOfDiffWrite(*Level), 1u);
		const auto ReadBack = std::static_pointer_cast<BFSchema::level>(Read());
		ASSERT_TRUE(ReadBack);
		EXPECT_EQ(ReadBack->Name, "wall");
	}

	TEST_F(SharedDocDiffWriter, WeakReferenceComparesByTargetOnly)
	{
		auto Level = BFSchema::level::Create();
		Level->KeyPlan = FBFSchemaWeakRef(FGuid::NewGuid(), "keyPlan");
		WritePlain(*Level);

		// With the target unchanged, another type name alone makes no event, so the document keeps
		// the reference as it was first written.
		Level->KeyPlan.Type = "somethingElse";
		EXPECT_EQ(EventsOfDiffWrite(*Level), 0u);

		Level->KeyPlan.Target = FGuid::NewGuid();
		EXPECT_EQ(EventsOfDiffWrite(*Level), 1u);
	}

	TEST_F(SharedDocDiffWriter, StoredValuesOfAnotherKindAreRewritten)
	{
		auto Level = BFSchema::level::Create();
		Level->Name = "";
		WritePlain(*Level);
		// Five fields now hold a value of a kind their schema does not use: a number for a text,
		// texts for a number and a reference, a boolean and a map for the last two. The writer
		// must replace such values and not fail on them or take them for equal.
		Store("name", crdt_input_float(3.0));
		Store("overiddenLevelHeight", crdt_input_string("tall"));
		Store("keyPlan", crdt_input_string("not a reference"));
		Store("calculatedPlanViewWallLines", crdt_input_bool(true));
		Store("gravityTakedownMessages", crdt_input_map(nullptr, nullptr, 0));
		EXPECT_GT(EventsOfDiffWrite(*Level), 0u);

		// A second write without events proves that the first one settled every field. A field
		// still judged different would be written again on each later write.
		const FEventCounter Counter(Root());
		WriteDiff(*Level);
		EXPECT_EQ(Counter.Events, 0u) << "the second write finds everything in its kind";
		FBFSchemaReadReport Report;
		ASSERT_TRUE(Read(nullptr, &Report));
		EXPECT_TRUE(Report.IsClean()) << Report.ToString();
	}

	TEST_F(SharedDocDiffWriter, ObjectFieldIsMatchedByIdRemovedWhenEmptyAndReplacedOtherwise)
	{
		auto Line = BFSchema::polyline::Create();
		Line->Overlay = BFSchema::polylineOverlay::Create();
		WritePlain(*Line);

		// The overlay keeps its id, so the writer goes into the existing map and changes the
		// height alone, which is one event.
		Line->Overlay->Height = 5.0f;
		EXPECT_EQ(EventsOfDiffWrite(*Line), 1u) << "the same overlay is updated in place";

		Line->Overlay = BFSchema::polylineOverlay::Create();
		WriteDiff(*Line);
		auto ReadBack = std::static_pointer_cast<BFSchema::polyline>(Read());
		ASSERT_TRUE(ReadBack && ReadBack->Overlay);
		EXPECT_EQ(ReadBack->Overlay->Id, Line->Overlay->Id) << "another id replaces the map";

		// An empty pointer must take the stored overlay away; if the writer merely skipped empty
		// fields, the last overlay would still be read back.
		Line->Overlay.reset();
		WriteDiff(*Line);
		ReadBack = std::static_pointer_cast<BFSchema::polyline>(Read());
		ASSERT_TRUE(ReadBack);
		EXPECT_FALSE(ReadBack->Overlay);
	}

	TEST_F(SharedDocDiffWriter, BuildingPlacementsNeverRemoveSitePlacements)
	{
		auto Canvas = BFSchema::designCanvas::Create();
		// In memory the two kinds of placement are separate collections, but the document keeps
		// both in the single map \"canvasItems\", keyed by id. When writing one kind, the writer
		// must not take the other kind's entries for removed objects.
		auto& Buildings = Canvas->CanvasItems.Get<BFSchema::buildingPlacement>();
		auto& Sites = Canvas->CanvasItems.Get<BFSchema::sitePlacement>();
		auto First = BFSchema::buildingPlacement::Create();
		Buildings.Add(First);
		auto Site = BFSchema::sitePlacement::Create();
		Sites.Add(Site);
		WritePlain(*Canvas);

		// A key only the page keeps shows whether the site placement's map survives.
		{
			// The block ends the write transaction before the diff write below starts its work on
			// the same document.
			FBFCrdtTransaction Transaction(true);
			CrdtOutput* Items = crdt_map_get(Root(), Transaction.Get(), "canvasItems");
			CrdtOutput* Entry = crdt_map_get(crdt_output_read_map(Items), Transaction.Get(), Site->Id.ToString().c_str());
			const CrdtInput Mark = crdt_input_string("kept");
			crdt_map_insert(crdt_output_read_map(Entry), Transaction.Get(), "pageOnly", &Mark);
			crdt_output_destroy(Entry);
			crdt_output_destroy(Items);
		}

		// Only the building placements change: one lost, one gained.
		Buildings.Objects.Empty();
		auto Second = BFSchema::buildingPlacement::Create();
		Buildings.Add(Second);
		WriteDiff(*Canvas);

		const auto ReadBack = std::static_pointer_cast<BFSchema::designCanvas>(Read());
		ASSERT_TRUE(ReadBack);
		const auto& ReadBuildings = ReadBack->CanvasItems.Get<BFSchema::buildingPlacement>();
		// The count shows that First is gone; finding Second alone would also succeed if both were
		// still stored.
		EXPECT_EQ(ReadBuildings.Num(), 1);
		EXPECT_TRUE(ReadBuildings.Find(Second->Id));
		EXPECT_TRUE(ReadBack->CanvasItems.Get<BFSchema::sitePlacement>().Find(Site->Id));
		FBFCrdtTransaction Transaction(false);
		CrdtOutput* Items = crdt_map_get(Root(), Transaction.Get(), "canvasItems");
		CrdtOutput* Entry = crdt_map_get(crdt_output_read_map(Items), Transaction.Get(), Site->Id.ToString().c_str());
		CrdtOutput* Mark = crdt_map_get(crdt_output_read_map(Entry), Transaction.Get(), "pageOnly");
		EXPECT_NE(Mark, nullptr) << "the site placement's map was never replaced";
		crdt_output_destroy(Mark);
		crdt_output_destroy(Entry);
		crdt_output_destroy(Items);
	}
}
