// The selection and focus controllers through the page: the selection replaced, listed and cut
// entry by entry with the key hashes the property matrices report, LiveSelection's stand-in
// answers, and the focus chain read, set and cleared through the state's focus manager.
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"
#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"
#include "tests/Source/Brackenfold/Page/ControllerPageFixture.h"

#include <cstdint>

namespace
{
class PageSelection : public FBFControllerPageFixture
{
protected:
	// Turned off for every test here, because with LiveSelection on, set_selection changes nothing
	// and the listing is an empty object. The one test about that mode switches it on itself,
	// partway through.
	PageSelection() { UseFeatureFlags("-disablefeatures=LiveSelection"); }

	UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }

	// Takes pairs of object guid and parent guid. An empty parent is still written as a
	// ParentObject with an empty Guid, not left out.
	static std::string SetSelectionData(const std::vector<std::pair<std::string, std::string>>& ObjectsAndParents)
	{
		std::string List;
		for (const auto& [Object, Parent] : ObjectsAndParents)
		{
			List += std::string(List.empty() ? "" : ",") + R"({"Object":{"Guid":")" + Object + R"("},"ParentObject":{"Guid":")" + Parent + R"("}})";
		}
		return "{\"Objects\":[" + List + "]}";
	}

	// The "SourceKey" the properties controller reports for the selected level.
	double ReportedSourceKey(const UBFLevelData* Level) const
	{
		std::shared_ptr<FJsonObject> Json;
		EXPECT_TRUE(FJsonSerializer::Deserialize(GetAll("bfpropertiescontroller").Object, Json));
		for (const std::shared_ptr<FJsonValue>& Matrix : Json->GetArrayField("PropertyMatrices"))
		{
			for (const std::shared_ptr<FJsonValue>& Entry : Matrix->AsObject()->GetArrayField("PrimaryObjectSet"))
			{
				// Searches every matrix, as the level's entry may sit in any of them, and returns
				// the key of the first entry with its guid.
				if (Entry->AsObject()->GetStringField("Guid") == GuidOf(Level))
				{
					return Entry->AsObject()->GetNumberField("SourceKey");
				}
			}
		}
		// This marks the test as failed without stopping it, so a value must still be returned. An
		// unsigned hash is never negative, so -1 cannot be taken for a real key.
		ADD_FAILURE() << "the level has no matrix";
		return -1;
	}

	// The key text goes in without quotes, so a caller can send a whole number, a fraction or, by
	// adding quotes, a JSON string.
	FBFBindingCallbackResponse RemoveByHash(const UBFLevelData* Level, const std::string& SourceKeyText) const
	{
		return Event("bfselectioncontroller", "remove_selection_keys_by_hash",
			R"({"ObjectsAndSourceKeys":[{"Guid":")" + GuidOf(Level) + R"(","SourceKey":)" + SourceKeyText + "}]}");
	}

	// A level of the building whose selection key hashes at or above 2^31 (bHigh) or below it.
	UBFLevelData* LevelWithKeyHash(bool bHigh)
	{
		// A hash cannot be chosen, so new levels are made until one falls in the wanted half. If
		// hashes spread evenly, about two tries are enough and 256 misses in a row are practically
		// impossible. Levels that did not fit stay on the building.
		for (int32 Attempt = 0; Attempt < 256; ++Attempt)
		{
			UBFLevelData* Level = MakeRegistered<UBFLevelData>(Small.Building);
			Small.Building->AddLevel(Level);
			FBFSelectionKey Key;
			Level->MakeSelectionKeyFor(nullptr, Key);
			// 0x80000000 is 2^31 = 2147483648, the first value that turns negative when its 32
			// bits are read as signed.
			if ((GetTypeHash(Key) >= 0x80000000u) == bHigh)
			{
				return Level;
			}
		}
		ADD_FAILURE() << "no level with such a key hash";
		return Small.Levels[0];
	}
};
}

TEST_F(PageSelection, ASelectedLevelIsRemovedByTheSourceKeyOfItsMatrixWhateverItsHash)
{
	// Both halves are needed: below 2^31 the signed and unsigned readings of a hash agree, so only
	// the high one can reveal a mix-up.
	for (const bool bHigh : {false, true})
	{
		UBFLevelData* Level = LevelWithKeyHash(bHigh);
		ASSERT_EQ(Event("bfselectioncontroller", "set_selection", SetSelectionData({{GuidOf(Level), ""}})), FBFBindingCallbackResponse::SucceededEmpty());
		ASSERT_EQ(Selection()->GetSelectedKeys().size(), 1u);
		const double SourceKey = ReportedSourceKey(Level);
		// Confirms that the key the selection made falls in the same half as the key
		// LevelWithKeyHash tested.
		EXPECT_EQ(SourceKey >= 2147483648.0, bHigh);

		// The other forms of the same bits name nothing: the key read as signed, beyond 32 bits,
		// a fraction, a text.
		const uint32 Hash = static_cast<uint32>(SourceKey);
		// For a hash of 3000000000 the first two texts are 7294967296 and -1294967296, which share
		// its low 32 bits. The sums are done in int64 because in 32 bits they would wrap back to
		// the hash itself.
		for (const std::string& Other : {std::to_string(static_cast<int64>(Hash) + (int64{1} << 32)), std::to_string(static_cast<int64>(Hash) - (int64{1} << 32)),
				 std::to_string(Hash) + ".5", "\"" + std::to_string(Hash) + "\""})
		{
			EXPECT_EQ(RemoveByHash(Level, Other), FBFBindingCallbackResponse::SucceededEmpty()) << Other;
			// A key that names nothing is also answered with success, so the selection's size is
			// the only sign that it was not removed.
			EXPECT_EQ(Selection()->GetSelectedKeys().size(), 1u) << Other;
		}
		EXPECT_EQ(RemoveByHash(Level, std::to_string(Hash)), FBFBindingCallbackResponse::SucceededEmpty());
		EXPECT_TRUE(Selection()->GetSelectedKeys().empty()) << (bHigh ? "hash at or above 2^31" : "hash below 2^31");
	}
}

TEST_F(PageSelection, SetSelectionKeepsTheSelectionWhenNoObjectMakesAKey)
{
	ASSERT_EQ(Event("bfselectioncontroller", "set_selection", SetSelectionData({{GuidOf(Small.Levels[1]), ""}})), FBFBindingCallbackResponse::SucceededEmpty());
	// Kept as the baseline: each request in the loop below has to leave exactly this text.
	const std::string Listed = GetAll("bfselectioncontroller").Object;
	EXPECT_EQ(Listed, "[{\"MainObject\":{\"Guid\":\"" + GuidOf(Small.Levels[1]) + "\",\"Type\":\"BFLevelData\",\"FriendlyName\":\"" +
			Small.Levels[1]->GetFriendlyName() + "\"},\"SubObject1\":null,\"SubObject2\":null}]");

	// These requests are well-formed JSON objects that lead to no selection key, the placement
	// paired with the option among them. They succeed without clearing the selection, whereas data
	// that is no object and an unknown event name, checked after the loop, are failures.
	for (const std::string& Data : {std::string(R"({"Objects":[]})"), std::string("{}"), SetSelectionData({{"00000000000000000000000000000000", ""}}),
			 SetSelectionData({{GuidOf(Small.Placement), GuidOf(Small.Option)}}), SetSelectionData({{"not a guid", GuidOf(Small.Option)}})})
	{
		EXPECT_EQ(Event("bfselectioncontroller", "set_selection", Data), FBFBindingCallbackResponse::SucceededEmpty()) << Data;
		EXPECT_EQ(GetAll("bfselectioncontroller").Object, Listed) << Data;
	}
	EXPECT_EQ(Event("bfselectioncontroller", "set_selection", "not an object"), FBFBindingCallbackResponse::Failed());
	EXPECT_EQ(Event("bfselectioncontroller", "select_all", "{}"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageSelection, SelectionChangesSendAnImmediateUpdate)
{
	// Empties the queue first, so the count of 1 below can only come from set_selection.
	Pull("bfselectioncontroller");
	Event("bfselectioncontroller", "set_selection", SetSelectionData({{GuidOf(Small.Levels[0]), ""}}));
	// Read without any tick in between, so a command that was merely scheduled for later would not
	// be counted.
	EXPECT_EQ(PageController<FBFSelectionController>("bfselectioncontroller")->NumQueuedCommands(), 1u) << "no waiting for the user";
	EXPECT_EQ(Pull("bfselectioncontroller"), UpdateOnly);
}

TEST_F(PageSelection, LiveSelectionAnswersAnEmptyObjectAndStillRemovesByHash)
{
	// The level is selected and its key read while LiveSelection is still off, since set_selection
	// could not do it afterwards.
	Event("bfselectioncontroller", "set_selection", SetSelectionData({{GuidOf(Small.Levels[0]), ""}}));
	const double SourceKey = ReportedSourceKey(Small.Levels[0]);
	UseFeatureFlags("-enablefeatures=LiveSelection");
	EXPECT_EQ(GetAll("bfselectioncontroller"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(Event("bfselectioncontroller", "set_selection", SetSelectionData({{GuidOf(Small.Levels[1]), ""}})), FBFBindingCallbackResponse::SucceededEmpty());
	ASSERT_EQ(Selection()->GetSelectedKeys().size(), 1u);
	EXPECT_EQ(Selection()->GetSelectedKeys()[0].MainObject, Small.Levels[0]) << "set does nothing";
	RemoveByHash(Small.Levels[0], std::to_string(static_cast<uint32>(SourceKey)));
	EXPECT_TRUE(Selection()->GetSelectedKeys().empty());
}

TEST_F(PageSelection, TheFocusControllerActsOnTheBoundFocusManagerOnly)
{
	// The test needs the controller itself, not just its page name, to bind and unbind its focus
	// manager delegate.
	auto* Focus = PageController<FBFFocusedContainerController>("bffocuscontroller");
	const std::string Chain = "{\"Objects\":[\"" + GuidOf(Small.Option) + "\",\"" + GuidOf(Small.Placement) + "\",\"" + GuidOf(Small.Levels[2]) + "\"]}";
	for (const auto& [Name, Data] : {std::pair{"set_focus", Chain}, std::pair{"clear_focus", std::string("{}")}})
	{
		EXPECT_EQ(Event("bffocuscontroller", Name, Data), FBFBindingCallbackResponse::Failed()) << Name << " while unbound";
	}
	EXPECT_EQ(GetAll("bffocuscontroller"), FBFBindingCallbackResponse::Failed());

	UBFFocusManager* Manager = Owner()->GetFocusManager();
	// The controller reaches a focus manager only through this delegate, so the same requests that
	// failed above work from here on.
	Focus->OnGetFocusManager.BindLambda([Manager] { return Manager; });
	// The upper-case name shows that event names are matched without regard to case.
	EXPECT_EQ(Event("bffocuscontroller", "SET_FOCUS", Chain), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(GuidsOf(GetAll("bffocuscontroller").Object),
		GuidsOf(std::vector<UBFBaseDataObject*>{Small.Option, Small.Placement, Small.Levels[2]}));

	const std::string WithPolyline = "{\"Objects\":[\"" + GuidOf(Small.Option) + "\",\"" + GuidOf(Small.Wall) + "\"]}";
	// A chain ending in the wall is refused as a whole: the option before it is valid, but the tip
	// remains the third level.
	for (const std::string& Refused : {WithPolyline, std::string("{}"), std::string(R"({"Objects":["not a guid"]})"), std::string("not an object")})
	{
		EXPECT_EQ(Event("bffocuscontroller", "set_focus", Refused), FBFBindingCallbackResponse::Failed()) << Refused;
		EXPECT_EQ(Manager->GetFocusChain(Project()).GetTipObject(Project()), Small.Levels[2]) << Refused << " keeps the chain";
	}
	// The data is not even JSON and the request still succeeds, so clear_focus does not depend on
	// it.
	EXPECT_EQ(Event("bffocuscontroller", "clear_focus", "ignored"), FBFBindingCallbackResponse::SucceededEmpty());
	// Clearing does not leave an empty chain: the focus falls back to the design option alone.
	EXPECT_EQ(GuidsOf(GetAll("bffocuscontroller").Object), std::vector<std::string>{GuidOf(Small.Option)});
	EXPECT_EQ(Event("bffocuscontroller", "focus_all", "{}"), FBFBindingCallbackResponse::Failed());
	// Once unbound, the controller fails as it did at the start, although the manager still exists
	// and holds a chain.
	Focus->UnbindDataEvents();
	EXPECT_EQ(GetAll("bffocuscontroller"), FBFBindingCallbackResponse::Failed());
}
