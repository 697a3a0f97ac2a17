// The properties controller through the page: the matrices of the selection and the focus, one
// object's matrices, "set_property" as one undoable edit over several objects, and which
// selection changes refresh the page.
#include "Source/Brackenfold/BFFixedNames.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Source/Brackenfold/Page/ControllerPageFixture.h"

#include <algorithm>

namespace
{
// Drives the properties controller by its bound name and reads its JSON answers back into plain
// structs, so the tests compare types, guids and display names instead of text.
class PageProperties : public FBFControllerPageFixture
{
protected:
	static constexpr const char* Bind = "bfpropertiescontroller";

	// Sets only the main object and the key type. One test hashes this key itself and expects the
	// same number as the matrix's SourceKey, so it has to stay the same key that Select puts into
	// the selection.
	static FBFSelectionKey KeyOf(UBFBaseDataObject* Object)
	{
		FBFSelectionKey Key;
		Key.MainObject = Object;
		Key.KeyType = EBFSelectionKeyType::Object;
		return Key;
	}
	void Select(const std::vector<UBFBaseDataObject*>& Objects)
	{
		std::vector<FBFSelectionKey> Keys;
		for (UBFBaseDataObject* Object : Objects)
		{
			Keys.push_back(KeyOf(Object));
		}
		// Clearing first means the outcome does not depend on whether SetObjectsSelected adds to
		// the selection or replaces it.
		Selection()->ClearDriverSelection();
		Selection()->SetObjectsSelected(Keys);
	}
	UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }

	struct FMatrix
	{
		std::string Type;
		std::vector<std::string> Guids;
		std::vector<double> SourceKeys;
		std::vector<std::string> Properties;
		// Starts at a value none of the tests expect: they see 0 for the selection, 1 for the
		// focused container and 2 for a single object asked for by guid. A source that was not
		// read therefore cannot pass as a selection matrix, which is what SelectionMatrices
		// filters on.
		double Source = -1;
	};
	// The matrices of the selection's objects (the focused design option's comes with them).
	static std::vector<FMatrix> SelectionMatrices(const FBFBindingCallbackResponse& Answer)
	{
		std::vector<FMatrix> Read = Matrices(Answer);
		std::erase_if(Read, [](const FMatrix& Matrix) { return Matrix.Source != 0; });
		return Read;
	}
	static std::vector<FMatrix> Matrices(const FBFBindingCallbackResponse& Answer)
	{
		std::shared_ptr<FJsonObject> Json;
		EXPECT_TRUE(Answer.bSuccess);
		EXPECT_TRUE(FJsonSerializer::Deserialize(Answer.Object, Json)) << Answer.Object;
		std::vector<FMatrix> Read;
		// Text that did not parse leaves Json null and reads as no matrices. The expectations
		// above only record the failure, so the loop still has to cope with it.
		for (const std::shared_ptr<FJsonValue>& Value : Json != nullptr ? Json->GetArrayField("PropertyMatrices") : FJsonValueArrayType())
		{
			const std::shared_ptr<FJsonObject> Matrix = Value->AsObject();
			// The reference stays valid for the whole pass, because Read grows again only at the
			// next matrix.
			FMatrix& Made = Read.emplace_back();
			Made.Type = Matrix->GetStringField("Type");
			Made.Source = Matrix->GetNumberField("Source");
			for (const std::shared_ptr<FJsonValue>& Owner : Matrix->GetArrayField("PrimaryObjectSet"))
			{
				Made.Guids.push_back(Owner->AsObject()->GetStringField("Guid"));
				Made.SourceKeys.push_back(Owner->AsObject()->GetNumberField("SourceKey"));
			}
			for (const std::shared_ptr<FJsonValue>& Property : Matrix->GetArrayField("PropertySet"))
			{
				Made.Properties.push_back(Property->AsObject()->GetStringField("DisplayName"));
			}
		}
		return Read;
	}

	// Property is spliced in as raw JSON, so it must be a complete object text. The result is the
	// answer's object text, "{}" for an accepted edit, or the word "failed", which lets one
	// comparison check both success and content.
	std::string SetProperty(const std::vector<UBFBaseDataObject*>& Objects, const std::string& Property, int32 MetadataFlags = 0, uint32 Metadata = 0)
	{
		std::string List;
		for (const UBFBaseDataObject* Object : Objects)
		{
			// The comma goes before each guid but the first; an empty Objects gives an empty JSON
			// array, which the no-object case relies on.
			List += (List.empty() ? "\"" : ",\"") + GuidOf(Object) + "\"";
		}
		const std::string Data = "{\"Objects\":[" + List + "],\"Property\":" + Property + ",\"Metadata\":" + std::to_string(Metadata) + ",\"MetadataFlags\":" + std::to_string(MetadataFlags) + "}";
		const FBFBindingCallbackResponse Answer = Event(Bind, "set_property", Data);
		return Answer.bSuccess ? Answer.Object : "failed";
	}

	std::size_t HistorySize() const { return Owner()->ProjectHistory->HistoryStack.size(); }
	// The newest entry is at the back of the stack. An empty history gives an empty text instead
	// of reading back() of an empty container, which would be undefined.
	std::string LastUndo() const { return HistorySize() > 0 ? Owner()->ProjectHistory->HistoryStack.back().Description : std::string(); }

	// Value is inserted unquoted, so the caller picks its JSON type: 350 is a number, "275.5" with
	// its own quotes a string, and [1] an array. Flags is the record's own field, separate from
	// the MetadataFlags that SetProperty sends beside it.
	static std::string HeightRecord(const char* Value, int32 Flags)
	{
		return std::string(R"({"DisplayName":"Default Level Height","Value":)") + Value + R"(,"Type":"Type=Property, Unit=Length","Flags":)" +
			std::to_string(Flags) + R"(,"TypeHint":"float"})";
	}
};
}

TEST_F(PageProperties, ObjectsWithoutACommonPropertyGetAMatrixEach)
{
	Select({Small.Levels[0], Small.Building});
	std::vector<FMatrix> Read = SelectionMatrices(GetAll(Bind));
	ASSERT_EQ(Read.size(), 2u);
	// The level was selected first, yet the building's matrix is expected first.
	EXPECT_EQ(Read[0].Type, "BFBuildingData");
	EXPECT_EQ(Read[1].Type, "BFLevelData");
	EXPECT_EQ(Read[1].Guids, std::vector<std::string>{GuidOf(Small.Levels[0])});
	// GetTypeHash is unsigned, and a double holds every 32-bit integer exactly, so comparing for
	// equality is sound here.
	EXPECT_EQ(Read[1].SourceKeys, std::vector<double>{static_cast<double>(GetTypeHash(KeyOf(Small.Levels[0])))}) << "the key hash, unsigned";
	EXPECT_EQ(Read[1].Source, 0);
}

// Each test selects once: the selection lists its keys in the order they came.
TEST_F(PageProperties, AnObjectWithAllOfAMatrixsPropertiesJoinsItWithOnlyThose)
{
	// The placement carries the building's properties and its own name: it joins the building's
	// matrix, which shows only the building's properties.
	Select({Small.Building, Small.Placement});
	const std::vector<FMatrix> Read = SelectionMatrices(GetAll(Bind));
	ASSERT_EQ(Read.size(), 1u);
	EXPECT_EQ(Read[0].Type, "BFBuildingData");
	EXPECT_TRUE(std::find(Read[0].Guids.begin(), Read[0].Guids.end(), GuidOf(Small.Placement)) != Read[0].Guids.end());
	EXPECT_TRUE(std::find(Read[0].Properties.begin(), Read[0].Properties.end(), "Default Level Height") != Read[0].Properties.end());
	EXPECT_TRUE(std::find(Read[0].Properties.begin(), Read[0].Properties.end(), "Name") == Read[0].Properties.end());
}

TEST_F(PageProperties, TheFocusedContainerComesAfterTheSelectionAndNothingAtAllFails)
{
	// The chain runs from the design option down to a level. The level at its tip is the focused
	// container whose matrix is expected second, with source 1 and key 0, as no selection key
	// stands behind it.
	Owner()->GetFocusManager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement, Small.Levels[1]});
	Select({Small.Building});
	std::vector<FMatrix> Read = Matrices(GetAll(Bind));
	ASSERT_EQ(Read.size(), 2u);
	EXPECT_EQ(Read[1].Guids, std::vector<std::string>{GuidOf(Small.Levels[1])});
	EXPECT_EQ(Read[1].Source, 1);
	EXPECT_EQ(Read[1].SourceKeys, std::vector<double>{0});

	// Get of one object: source 2, key -1 written unsigned.
	Read = Matrices(Event(Bind, "get_properties", "{\"Guid\":\"" + GuidOf(Small.Site) + "\"}"));
	ASSERT_EQ(Read.size(), 1u);
	EXPECT_EQ(Read[0].Source, 2);
	// As 32 unsigned bits, -1 is 2^32 - 1 = 4294967295.
	EXPECT_EQ(Read[0].SourceKeys, std::vector<double>{4294967295.0});
	for (const char* Data : {R"({"Guid":"00000000000000000000000000000000"})", "{}", "not an object"})
	{
		EXPECT_EQ(Event(Bind, "get_properties", Data), FBFBindingCallbackResponse::Failed()) << Data;
	}

	// A project with no design option has nothing to focus.
	Selection()->ClearDriverSelection();
	// The swap comes at the end of the test because the owner keeps the bare project from here on.
	// The selection is cleared before it, as a selected building would still give a matrix and the
	// request would not fail.
	UBFProjectData* Bare = NewObject<UBFProjectData>(Owner());
	Bare->Library = NewObject<UBFLibraryData>(Bare);
	Bare->AppState = NewObject<UBFAppState>(Bare);
	Owner()->ProjectData = Bare;
	EXPECT_EQ(GetAll(Bind), FBFBindingCallbackResponse::Failed()) << "nothing selected, nothing focused";
}

TEST_F(PageProperties, SetPropertyOnThreeBuildingsIsOneUndoStepAndChangesEach)
{
	UBFBuildingData* Second = Project()->CreateBuildingData(Project());
	UBFBuildingData* Third = Project()->CreateBuildingData(Project());
	const std::vector<UBFBaseDataObject*> Buildings{Small.Building, Second, Third};
	int32 Broadcasts = 0;
	Screen->GetClassChangeEvent(UBFBuildingData::StaticClass()).AddLambda([&Broadcasts] { ++Broadcasts; });
	// Taken after the two extra buildings exist, so anything their creation may have recorded is
	// not counted as part of the edits.
	const std::size_t Before = HistorySize();

	EXPECT_EQ(SetProperty(Buildings, HeightRecord("350", 0)), "{}");
	EXPECT_EQ(HistorySize(), Before + 1);
	// The bracketed number is how many objects the edit covered, followed by the new value as
	// text.
	EXPECT_EQ(LastUndo(), "Changed property Default Level Height (3) to 350.");
	EXPECT_EQ(Broadcasts, 1) << "one broadcast per changed class";
	for (UBFBaseDataObject* Building : Buildings)
	{
		EXPECT_FLOAT_EQ(Cast<UBFBuildingData>(Building)->GetDefaultLevelHeight(), 350.0f);
	}

	// A JSON string holding a number is converted for a float property, and its text appears
	// unchanged in the undo description.
	EXPECT_EQ(SetProperty({Second}, HeightRecord("\"275.5\"", 0)), "{}");
	EXPECT_EQ(LastUndo(), "Changed property Default Level Height to 275.5.") << "one object has no count";
	EXPECT_EQ(SetProperty(Buildings, HeightRecord("400", 8)), "{}");
	// Before + 2 counts the edits to 350 and 275.5. The edit to 400 went through without an entry,
	// as the next check on its value shows.
	EXPECT_EQ(HistorySize(), Before + 2) << "flag 8 asks for no undo step";
	EXPECT_FLOAT_EQ(Third->GetDefaultLevelHeight(), 400.0f);
	// This is still answered with "{}", unlike the refusals further down, so only the height
	// staying at 400 shows that nothing was written.
	EXPECT_EQ(SetProperty(Buildings, HeightRecord("[1]", 8)), "{}");
	EXPECT_FLOAT_EQ(Third->GetDefaultLevelHeight(), 400.0f) << "a value that does not convert changes nothing";

	// No accepted edit uses 500, so the final check against 400 would expose a refused record that
	// was written anyway.
	const std::string EmptyType = R"({"DisplayName":"Default Level Height","Value":500,"Type":"Type=Property, Unit=Length","Flags":0,"TypeHint":""})";
	const std::string EmptyName = R"({"DisplayName":"","Value":500,"Type":"","Flags":0,"TypeHint":"float"})";
	for (const std::string& Refused : {EmptyType, EmptyName})
	{
		EXPECT_EQ(SetProperty(Buildings, Refused), "failed") << Refused;
	}
	EXPECT_EQ(SetProperty({}, HeightRecord("500", 0)), "failed") << "no object";
	EXPECT_EQ(Event(Bind, "set_property", "not an object"), FBFBindingCallbackResponse::Failed());
	EXPECT_EQ(HistorySize(), Before + 2) << "refusals record nothing";
	EXPECT_FLOAT_EQ(Third->GetDefaultLevelHeight(), 400.0f);
}

TEST_F(PageProperties, ReadOnlyPropertiesAreWrittenOnlyThroughTheirDataSource)
{
	int32 Changes = 0;
	Small.Building->OnChanged.AddLambda([&Changes](UBFBaseDataObject*) { ++Changes; });
	const float Area = Small.Building->GetBuildingFootprintArea();
	// The page claims the computed area is writable.
	EXPECT_EQ(SetProperty({Small.Building}, R"({"DisplayName":"Footprint Area","Value":5,"Type":"","Flags":0,"TypeHint":"float"})"), "{}");
	// The request was answered as a success, so the unchanged area and the zero change count are
	// the evidence that no write happened.
	EXPECT_FLOAT_EQ(Small.Building->GetBuildingFootprintArea(), Area);
	EXPECT_EQ(Changes, 0);

	// The key plan is read-only and chosen from the building's key plans.
	UBFKeyPlanData* Podium = UBFKeyPlanData::CreateKeyPlan(Project(), Small.Building, "Podium");
	Small.Building->AddKeyPlan(Podium);
	const std::string Choice = "{\"DisplayName\":\"Key Plan\",\"Value\":{\"Guid\":\"" + GuidOf(Podium) +
		"\"},\"Type\":\"Type=Property, Unit=Select\",\"Flags\":5,\"TypeHint\":\"UBFKeyPlanData*\"}";
	EXPECT_EQ(SetProperty({Small.Levels[0]}, Choice), "{}");
	// Comparing pointers shows that the guid was resolved to the existing key plan and not to a
	// copy of it.
	EXPECT_EQ(Small.Levels[0]->KeyPlan, Podium);
	EXPECT_EQ(LastUndo(), "Changed property Key Plan.") << "an object value has no text";
}

TEST_F(PageProperties, OnlySelectingOrDeselectingRefreshesThePage)
{
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	// Lets a pending refresh reach the page: reports the user as idle for 500 ms, ticks twice and
	// returns what the page then pulls. Pulling also empties the queue, so each call shows only
	// what happened since the one before.
	const auto Settle = [&] {
		Tracker->SetTimeSinceLastActivity(FTimespan::FromMilliseconds(500));
		Tick();
		Tick();
		return Pull(Bind);
	};
	// The result is dropped on purpose: this takes away whatever the setup queued, or the hover
	// check below could see it.
	Settle();
	Selection()->SetHoveredObject(KeyOf(Small.Levels[0]));
	EXPECT_EQ(Settle(), NothingQueued) << "hover alone";
	Select({Small.Levels[0]});
	EXPECT_EQ(Settle(), UpdateOnly);
	Small.Levels[0]->OnBrackenfoldPropertyChanged(nullptr);
	EXPECT_EQ(Settle(), UpdateOnly) << "a watched object changed";
	Small.Levels[1]->OnBrackenfoldPropertyChanged(nullptr);
	EXPECT_EQ(Settle(), NothingQueued) << "an object not selected";
	Owner()->GetFocusManager()->SetNewFocusChain(Project(), {Small.Option});
	EXPECT_EQ(Settle(), UpdateOnly) << "the focus changed";
}

TEST_F(PageProperties, TheNewKeyPlanOptionGoesToEachLevelOrItsCopyToAllOfThem)
{
	FBFPropertyRecord KeyPlan;
	// Keeps the last record with that display name. If there is none, KeyPlan stays a default
	// record and the assertion after the loop ends the test.
	for (const FBFPropertyRecord& Record : Small.Levels[0]->GetPropertyRecords())
	{
		KeyPlan = Record.DisplayName == "Key Plan" ? Record : KeyPlan;
	}
	ASSERT_TRUE(KeyPlan.IsValid());
	// The option is identified by the hash of its name, and the same number is sent twice: as the
	// record's value and, in the cases below, as Metadata.
	const uint32 Option = GetTypeHash(FName(BFFixedNames::NewKeyPlan));
	KeyPlan.Value = std::make_shared<FJsonValueNumber>(Option);
	const std::string Record = BFJsonUtils::ObjectToString(KeyPlan.ToJson());
	// Flag 1 asks for the option named by Metadata, and adding 2 makes the levels share one copy,
	// hence 3 = 1 + 2. The last two cases show that a matching number without flag 1, or flag 1
	// with another number, creates nothing.
	const struct
	{
		int32 MetadataFlags;
		uint32 Metadata;
		std::size_t NewKeyPlans;
	} Cases[] = {
		{1, Option, 2},     // each level its own copy
		{3, Option, 1},     // the first level's copy written into the second
		{1, Option + 1, 0}, // no such option
		{0, Option, 0},     // no option asked for
	};
	for (const auto& Case : Cases)
	{
		// Key plans made by earlier cases stay on the building, so the count is taken afresh for
		// each case. The levels are put back on the same key plan for a like reason: otherwise the
		// inequality checks could pass on the copies of the previous case.
		const std::size_t Before = Small.Building->GetKeyPlans().size();
		Small.Levels[0]->SetKeyPlan(Small.KeyPlan, false);
		Small.Levels[1]->SetKeyPlan(Small.KeyPlan, false);
		EXPECT_EQ(SetProperty({Small.Levels[0], Small.Levels[1]}, Record, Case.MetadataFlags, Case.Metadata), "{}") << Case.MetadataFlags;
		EXPECT_EQ(Small.Building->GetKeyPlans().size(), Before + Case.NewKeyPlans) << Case.MetadataFlags << " " << Case.Metadata;
		if (Case.NewKeyPlans > 0)
		{
			EXPECT_NE(Small.Levels[0]->KeyPlan, Small.KeyPlan);
			EXPECT_NE(Small.Levels[1]->KeyPlan, Small.KeyPlan);
		}
		// Only two new copies separate the levels. With one they share it, and with none they are
		// still on a common key plan.
		EXPECT_EQ(Small.Levels[0]->KeyPlan == Small.Levels[1]->KeyPlan, Case.NewKeyPlans != 2) << Case.MetadataFlags;
	}
}
