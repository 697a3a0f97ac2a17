// The selection clipboard: the copy's text on the system clipboard (checked with an independent
// JSON reader), what is copied and what not, the paste's new identities, targets, translation,
// selection and undo step, the refusal of clipboard texts that do not fit, and the in-memory store.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
	using FJson = nlohmann::ordered_json;

	// The string check comes first in the condition because get<std::string>() throws on a value
	// of another type. A value that is missing or malformed marks the test as failed and still
	// returns a GUID, so the caller's own comparison runs too.
	FGuid GuidOf(const FJson& Value)
	{
		FGuid Guid;
		EXPECT_TRUE(Value.is_string() && FGuid::Parse(Value.get<std::string>(), Guid)) << Value.dump();
		return Guid;
	}

	class Clipboard : public FToolSceneFixture
	{
	protected:
		// The members below are initialised before this body runs, so the in-process clipboard is
		// already in place when the tool starts. A and B have different node counts, 3 and 2,
		// which lets the tests tell their copies apart by size.
		Clipboard()
		{
			Tool = Start<UBFSelectTool>();
			A = Line({{0, 0}, {100, 0}, {100, 100}});
			B = Line({{300, 0}, {400, 0}});
		}

		// The key of the whole polyline, as a hover under the focused level makes it.
		FBFSelectionKey ObjectKey(UBFPolyLineData* Polyline) const
		{
			// The hierarchy runs from the inside out: key plan, level, placement, canvas. KeyPlan
			// and Level are filled in whatever polyline is passed, so a line of another key plan
			// needs its ParentHierarchy overwritten afterwards.
			FBFSelectionKey Key;
			Key.MainObject = Polyline;
			Key.KeyType = EBFSelectionKeyType::Object;
			Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
			return Key;
		}

		// An empty list is allowed and leaves nothing selected. The order of the keys matters to
		// callers, because the copy writes its "selection" array in that order.
		void Select(const std::vector<FBFSelectionKey>& Keys)
		{
			Selection()->ClearDriverSelection();
			Selection()->SetObjectsSelected(Keys);
		}

		// The space lines of the key plan, in the order of its items (its pipelines add lines of
		// their own).
		static std::vector<UBFPolyLineData*> SpaceLines(const UBFKeyPlanData* Plan)
		{
			std::vector<UBFPolyLineData*> Lines;
			for (const TObjectPtr<UBFBaseDataObject>& Item : Plan->KeyplanItems.GetAllItems())
			{
				// Cast gives null for items that are no polylines, and a polyline may have no role
				// component, so both are tested before the role type is read.
				auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
				if (Polyline != nullptr && Polyline->GetRoleComponent() != nullptr
					&& Polyline->GetRoleComponent()->GetRoleType() == EBFPolylineRoleType::Space)
				{
					Lines.push_back(Polyline);
				}
			}
			return Lines;
		}

		// The plane has normal (0, 0, 1) and distance 0, so the point lies at height zero.
		// SnappedPoint is left as it was; a test that wants an unsnapped cursor after a snap has
		// to reset it.
		void CursorAt(const FVector2D& Point) { Tool->LastCursorContext.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0)); }

		// Throws when the clipboard holds no valid JSON, which ends the test. Call it after a copy
		// that is expected to have written something.
		FJson ClipboardJson() const { return FJson::parse(FPlatformClipboard::Paste()); }

		// Resolves the created keys in the order the paste reported them. A key that does not
		// resolve to a polyline leaves a null entry, so the size still equals the number of
		// created keys and callers can check the pointers themselves.
		std::vector<UBFPolyLineData*> Pasted(const FBFClipboardPasteResult& Result) const
		{
			std::vector<UBFPolyLineData*> Lines;
			for (const FBFDataObjectKey& Key : Result.Created)
			{
				Lines.push_back(Cast<UBFPolyLineData>(Key.Resolve(Project())));
			}
			return Lines;
		}

		// Calls the clipboard directly instead of going through the tool's PasteAndTranslate,
		// because only this call hands back the result with its created keys and refusal text. The
		// undo step is counted around this call in some tests, so it has to come from here and not
		// from the translation.
		FBFClipboardPasteResult Paste() { return Selection()->Clipboard.Paste(Tools(), Project()); }

		std::vector<UBFPolyLineData*> SelectedLines() const
		{
			std::vector<UBFPolyLineData*> Lines;
			for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
			{
				Lines.push_back(Cast<UBFPolyLineData>(Key.MainObject.Get()));
			}
			return Lines;
		}

		// Tests read this before and after a paste. A difference of 1 means one undo step, 0 means
		// that the paste left the history alone.
		size_t HistorySize() const { return Owner()->ProjectHistory->HistoryStack.size(); }

		// Averages over nodes, not over lines, so a line with more nodes weighs more. For A and B
		// the sum is (900, 100) over 5 nodes, which gives (180, 20). The lines must be non-null
		// and hold at least one node between them, or the division is by zero.
		static FVector2D Mean(const std::vector<UBFPolyLineData*>& Lines)
		{
			FVector2D Sum;
			int32 Count = 0;
			for (const UBFPolyLineData* Polyline : Lines)
			{
				for (const UBFNodeData* Node : Polyline->GetNodes())
				{
					Sum += Node->GetNodeCoords();
					++Count;
				}
			}
			return Sum / static_cast<double>(Count);
		}

		// Has to be declared before ClipboardScope, which is built from it. Members are destroyed
		// in reverse order, so the scope ends while the clipboard it refers to still exists.
		FInProcessClipboard SystemClipboard;
		TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
		UBFSelectTool* Tool = nullptr;
		UBFPolyLineData* A = nullptr;
		UBFPolyLineData* B = nullptr;
	};

}

// The member order can be checked because FJson is an ordered_json. The plain nlohmann::json sorts
// its keys and would report "copiedLines" first whatever the text says.
TEST_F(Clipboard, CopyWritesTheFourMembersInOrderWithTheOwnerInUpperCaseHex)
{
	// One whole line and one segment, so that both shapes of key are written: A's key has no
	// sub-object and gives the default GUID, B's key names the two end nodes of segment 0.
	Select({ObjectKey(A), SegmentKey(B, 0)});
	Tool->CopySelection();

	const FJson Text = ClipboardJson();
	std::vector<std::string> Members;
	for (const auto& Member : Text.items())
	{
		Members.push_back(Member.key());
	}
	EXPECT_EQ(Members, (std::vector<std::string>{"schemaVersion", "owner", "selection", "copiedLines"}));
	EXPECT_EQ(Text["schemaVersion"], std::string(BFSchema::SchemaVersion));
	const std::string Owner = Text["owner"];
	EXPECT_EQ(Owner, Level->GetObjectId().ToString());
	EXPECT_EQ(Owner.size(), 32u);
	EXPECT_EQ(Owner.find_first_not_of("0123456789ABCDEF"), std::string::npos);

	ASSERT_EQ(Text["selection"].size(), 2u);
	EXPECT_EQ(Text["selection"][0]["_type"], "selectionKey");
	EXPECT_EQ(GuidOf(Text["selection"][0]["mainObject"]), A->GetObjectId());
	EXPECT_EQ(GuidOf(Text["selection"][0]["subObject1"]), FGuid());
	EXPECT_EQ(GuidOf(Text["selection"][1]["mainObject"]), B->GetObjectId());
	EXPECT_EQ(GuidOf(Text["selection"][1]["subObject1"]), Node(B, 0)->GetObjectId());
	EXPECT_EQ(GuidOf(Text["selection"][1]["subObject2"]), Node(B, 1)->GetObjectId());
	EXPECT_NE(Text["selection"][0]["_id"], Text["selection"][1]["_id"]);
	// B was selected by a segment key, yet it appears among the copied lines as a polyline with
	// its nodes, just as A does. The keys say what was selected, the lines carry the geometry.
	ASSERT_EQ(Text["copiedLines"].size(), 2u);
	EXPECT_EQ(Text["copiedLines"][0]["_type"], "polyline");
	EXPECT_EQ(Text["copiedLines"][0]["nodes"].size(), 3u);
	EXPECT_EQ(Text["copiedLines"][1]["nodes"].size(), 2u);
}

TEST_F(Clipboard, ASelectionThatCannotBeCopiedLeavesTheClipboardAlone)
{
	// A second key plan: lines of two owners.
	UBFKeyPlanData* OtherPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Other");
	Building->AddKeyPlan(OtherPlan);
	UBFLevelData* Other = Building->AddLevel("Other", OtherPlan);
	UBFPolyLineData* Foreign = UBFPolyLineData::CreatePolyLine(OtherPlan, UBFSpatialPolylineRole::StaticClass(), false, {{0, 0}, {5, 5}});
	OtherPlan->KeyplanItems.Add(Foreign);
	// ObjectKey fills in the fixture's own key plan and level, so the hierarchy is replaced with
	// the other plan's. Without that, both keys of the first case would name the same owner.
	FBFSelectionKey ForeignKey = ObjectKey(Foreign);
	ForeignKey.ParentHierarchy = {OtherPlan, Other, Placement, Option->Canvas};
	// The key still has a valid main object. What it lacks is the hierarchy from which an owner
	// could be found.
	FBFSelectionKey Orphan = ObjectKey(A);
	Orphan.ParentHierarchy.clear();

	const struct
	{
		const char* Name;
		std::vector<FBFSelectionKey> Keys;
	} Cases[] = {
		{"lines of two owners", {ObjectKey(A), ForeignKey}},
		{"a key without a hierarchy", {Orphan}},
		{"nothing selected", {}},
	};
	for (const auto& Case : Cases)
	{
		// Written anew for each case, so that a case which wrongly overwrites the clipboard cannot
		// affect the check of the next one.
		SystemClipboard.SetUnicodeText("earlier text");
		Select(Case.Keys);
		Tool->CopySelection();
		EXPECT_EQ(FPlatformClipboard::Paste(), "earlier text") << Case.Name;
	}
}

// "selection" and "copiedLines" are therefore not parallel arrays: here they have 2 entries and 1.
// A reader has to match them by id, not by index.
TEST_F(Clipboard, ALineMarkedDoNotCopyStaysOutButItsKeyIsInTheSelection)
{
	UBFPolyLineData* Boundary = Line({{0, 0}, {50, 0}, {50, 50}}, UBFBoundaryPolylineRole::StaticClass(), true);
	Select({ObjectKey(A), ObjectKey(Boundary)});
	Tool->CopySelection();
	const FJson Text = ClipboardJson();
	ASSERT_EQ(Text["copiedLines"].size(), 1u);
	// The text carries the id of the source line. New ids are given when the text is pasted, not
	// when it is copied.
	EXPECT_EQ(GuidOf(Text["copiedLines"][0]["_id"]), A->GetObjectId());
	EXPECT_EQ(GuidOf(Text["selection"][1]["mainObject"]), Boundary->GetObjectId());
	ASSERT_EQ(Text["selection"].size(), 2u);
}

TEST_F(Clipboard, TheSchemaVersionDecidesAndItsLetterCaseDoesNot)
{
	Select({ObjectKey(A)});
	Tool->CopySelection();
	const std::string Copied = FPlatformClipboard::Paste();
	// Changes just the version of a text that otherwise pastes, so the number of created lines
	// depends on nothing else.
	auto WithVersion = [&](const std::string& Version) {
		FJson Text = FJson::parse(Copied);
		Text["schemaVersion"] = Version;
		return Text.dump();
	};
	std::string Upper(BFSchema::SchemaVersion);
	for (char& C : Upper)
	{
		// The cast to unsigned char is needed because std::toupper is undefined for a negative
		// char.
		C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
	}
	const struct
	{
		std::string Text;
		size_t Created;
	} Cases[] = {
		{WithVersion("20240101_000000"), 0},
		{WithVersion(Upper), 1},
		{WithVersion(Upper + "x"), 0},
	};
	// The upper-case version is accepted, and the same version with one more character is refused,
	// so the comparison covers the whole string and not a prefix. The line created by the accepted
	// case stays in the key plan, which does no harm here because each case looks at its own
	// result.
	for (const auto& Case : Cases)
	{
		SystemClipboard.SetUnicodeText(Case.Text);
		EXPECT_EQ(Paste().Created.size(), Case.Created) << Case.Text.substr(0, 40);
	}
}

TEST_F(Clipboard, TwoPastesMakeTwoSetsOfFreshLinesAndNodes)
{
	Select({ObjectKey(A), ObjectKey(B)});
	Tool->CopySelection();
	std::set<FGuid> Ids;
	// insert().second is false for an id already in the set, so a reused id is reported at the
	// line or node where it first repeats.
	auto Collect = [&Ids](const UBFPolyLineData* Polyline) {
		EXPECT_TRUE(Ids.insert(Polyline->GetObjectId()).second);
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			EXPECT_TRUE(Ids.insert(Node->GetObjectId()).second);
		}
	};
	// The originals go in first, so a paste that kept a source id is caught as well as one that
	// repeats an id of the other paste.
	Collect(A);
	Collect(B);
	for (int32 Round = 0; Round < 2; ++Round)
	{
		const std::vector<UBFPolyLineData*> Lines = Pasted(Paste());
		ASSERT_EQ(Lines.size(), 2u);
		for (const UBFPolyLineData* Polyline : Lines)
		{
			ASSERT_NE(Polyline, nullptr);
			EXPECT_EQ(Polyline->GetOuter(), KeyPlan);
			EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Polyline));
			Collect(Polyline);
		}
	}
	// Each set holds A with 3 nodes and B with 2, which is 4 + 3 = 7 ids. The originals and two
	// pastes make 21. By the same count the key plan ends with 2 + 2 + 2 = 6 space lines.
	EXPECT_EQ(Ids.size(), 3u * (1 + 3 + 1 + 2));
	EXPECT_EQ(SpaceLines(KeyPlan).size(), 6u);
}

TEST_F(Clipboard, ADesignOptionOrAPlacementTakesOnlyGuidesAndMeasures)
{
	UBFPolyLineData* Guide = Line({{0, 500}, {900, 500}}, UBFGuidePolylineRole::StaticClass());
	UBFPolyLineData* Measure = Line({{0, 600}, {900, 600}}, UBFLengthMeasurePolylineRole::StaticClass());
	Select({ObjectKey(A), ObjectKey(Guide), ObjectKey(Measure)});
	Tool->CopySelection();
	// The copy was made once, before the focus changed, so both rounds paste the same text and
	// differ only in their target.
	for (const bool bOption : {true, false})
	{
		bOption ? FocusOption() : FocusPlacement();
		const size_t Before = HistorySize();
		const std::vector<UBFPolyLineData*> Lines = Pasted(Paste());
		// Three lines were copied and two arrive: A, a space line, is dropped without refusing the
		// rest. The two that remain keep the order of the copy, guide before measure.
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0]->GetRoleComponent()->GetRoleType(), EBFPolylineRoleType::Guide);
		EXPECT_EQ(Lines[1]->GetRoleComponent()->GetRoleType(), EBFPolylineRoleType::LengthMeasure);
		EXPECT_EQ(HistorySize(), Before + 1);
	}
	// Only lines the design option cannot take: nothing, and no undo step.
	Select({ObjectKey(A)});
	Tool->CopySelection();
	FocusOption();
	// Taken after the copy and the change of focus, so that the comparison covers the paste alone.
	const size_t Before = HistorySize();
	EXPECT_TRUE(Paste().Created.empty());
	EXPECT_EQ(HistorySize(), Before);
}

TEST_F(Clipboard, BackInTheOwnerTheLinesMoveToTheCursorElsewhereTheyStay)
{
	UBFKeyPlanData* OtherPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Other");
	Building->AddKeyPlan(OtherPlan);
	UBFLevelData* Other = Building->AddLevel("Other", OtherPlan);
	Project()->RestoreObjects();

	Select({ObjectKey(A), ObjectKey(B)});
	Tool->CopySelection();
	// Nothing was snapped when the copy was made, so the mean of the copied nodes is what goes to
	// the cursor. It lies at (180, 20), and the shift is (820, 1980).
	CursorAt({1000, 2000});
	Tool->PasteAndTranslate(Project());
	const std::vector<UBFPolyLineData*> Lines = SelectedLines();
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_NE(Lines[0], A);
	EXPECT_NEAR(Mean(Lines).X, 1000.0, 1e-3);
	EXPECT_NEAR(Mean(Lines).Y, 2000.0, 1e-3);

	// The cursor still stands at (1000, 2000), so a translation would show. The third node of the
	// first line has to stay at (100, 100), where A has it.
	Tools()->FocusManager->SetNewFocusChain(Project(), {Option, Placement, Other});
	Tool->PasteAndTranslate(Project());
	ASSERT_EQ(SpaceLines(OtherPlan).size(), 2u);
	const UBFPolyLineData* First = SpaceLines(OtherPlan)[0];
	EXPECT_EQ(First->GetNodes()[2]->GetNodeCoords(), FVector2D(100, 100));
}

TEST_F(Clipboard, TheCopysSnappedAnchorLandsOnTheCursor)
{
	Select({ObjectKey(A)});
	// Snapped to A's second node while copying. This point becomes the anchor, in place of the
	// mean of the nodes.
	Tool->LastCursorContext.SnappedPoint = FBFPlanePoint(FVector2D(100, 0), FPlane(0, 0, 1, 0));
	Tool->CopySelection();
	// Cleared so that the paste has only the plain cursor point to aim at, and the anchor must
	// have been kept from the time of the copy.
	Tool->LastCursorContext.SnappedPoint.reset();
	CursorAt({500, 500});
	Tool->PasteAndTranslate(Project());
	const auto Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 1u);
	const auto* Copy = Cast<UBFPolyLineData>(Keys[0].MainObject.Get());
	// The anchor (100, 0) goes to (500, 500), a shift of (400, 500), and node 1 sat on the anchor.
	// Anchored at the mean (66.67, 33.33) instead, node 1 would end at (533.33, 466.67).
	EXPECT_EQ(Copy->GetNodes()[1]->GetNodeCoords(), FVector2D(500, 500));
}

TEST_F(Clipboard, AForeignTextIsPastedInPlaceEvenWithAnAnchorLeftByOurCopy)
{
	Select({ObjectKey(A)});
	Tool->LastCursorContext.SnappedPoint = FBFPlanePoint(FVector2D(100, 0), FPlane(0, 0, 1, 0));
	Tool->CopySelection();
	// Another program's text naming another owner: the anchor and the path are not its own.
	FJson Text = ClipboardJson();
	// A newly made GUID, so it differs from the level's. The lines themselves stay as our copy
	// wrote them.
	Text["owner"] = FGuid::NewGuid().ToString();
	SystemClipboard.SetUnicodeText(Text.dump());
	CursorAt({500, 500});
	Tool->PasteAndTranslate(Project());
	const auto Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 1u);
	const auto* Copy = Cast<UBFPolyLineData>(Keys[0].MainObject.Get());
	EXPECT_NE(Copy, A);
	// Equal to A's own second node: neither the anchor left by the copy nor the cursor at (500,
	// 500) has moved the line.
	EXPECT_EQ(Copy->GetNodes()[1]->GetNodeCoords(), FVector2D(100, 0));
}

TEST_F(Clipboard, ThePastedKeysAreSelectedAndOneUndoRemovesThemAll)
{
	Select({ObjectKey(A), SegmentKey(B, 0)});
	Tool->CopySelection();
	CursorAt({0, 0});
	const size_t Before = HistorySize();
	Tool->PasteAndTranslate(Project());
	// Pasting and translating together add one history entry. Two entries would take the user two
	// undos to get back.
	ASSERT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "Pasting Objects");

	const std::vector<FBFSelectionKey> Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 2u);
	// The segment key is looked up by its sub-object instead of by position, because the order of
	// the selected keys after a paste need not be that of the copy.
	const auto Segment = std::find_if(Keys.begin(), Keys.end(), [](const FBFSelectionKey& Key) { return Key.SubObject1 != nullptr; });
	ASSERT_NE(Segment, Keys.end());
	const auto* SegmentLine = Cast<UBFPolyLineData>(Segment->MainObject.Get());
	ASSERT_NE(SegmentLine, nullptr);
	EXPECT_NE(SegmentLine, B);
	EXPECT_EQ(Segment->SubObject1, SegmentLine->GetNodes()[0]);
	EXPECT_EQ(Segment->SubObject2, SegmentLine->GetNodes()[1]);
	EXPECT_EQ(Segment->KeyType, EBFSelectionKeyType::LineSegment);
	// Copied into plain pointers so that it can be compared with the expected list. The pasted
	// hierarchy begins with the line itself, before the key plan, which the keys made by ObjectKey
	// do not do.
	const std::vector<const UObject*> Hierarchy(Segment->ParentHierarchy.begin(), Segment->ParentHierarchy.end());
	EXPECT_EQ(Hierarchy, (std::vector<const UObject*>{SegmentLine, KeyPlan, Level, Placement, Option->Canvas}));
	// Read before the undo, while the line is still there. Afterwards only the id is used to look
	// for it.
	const FGuid PastedId = SegmentLine->GetObjectId();

	FBFProjectHistoryEntry Entry;
	// Popping the entry only hands it over; the restore on the next line is what changes the
	// project. B is then looked up to show that the undo took the copy away and not its source.
	ASSERT_TRUE(Owner()->ProjectHistory->PopLastHistoryEntry(/*bPushToRedo=*/false, Entry));
	Owner()->RestoreFromHistoryEntry(Entry);
	EXPECT_EQ(Project()->FindObjectByGuid(PastedId), nullptr);
	EXPECT_NE(Project()->FindObjectByGuid(B->GetObjectId()), nullptr);
}

TEST_F(Clipboard, PlainTextIsReadWhenThereIsNoUnicodeText)
{
	Select({ObjectKey(A)});
	Tool->CopySelection();
	// The argument is evaluated before the call, so the copied text is read out first and then put
	// back as plain text only.
	SystemClipboard.SetPlainTextOnly(FPlatformClipboard::Paste());
	EXPECT_EQ(Paste().Created.size(), 1u);
}

TEST_F(Clipboard, TextsThatDoNotFitAreRefusedWholeWithoutAnUndoStep)
{
	Select({ObjectKey(A), ObjectKey(B)});
	Tool->CopySelection();
	const FJson Copied = ClipboardJson();
	// The first line stays valid in these texts. A paste that created lines as it read them would
	// leave a copy of A behind, and the checks for empty Created and unchanged items would show
	// it.
	auto SecondLine = [&](const std::function<void(FJson&)>& Change) {
		FJson Text = Copied;
		Change(Text["copiedLines"][1]);
		return Text.dump();
	};
	// Many lines, read side by side: the first in the text that does not fit decides.
	auto ManyLines = [&](const std::function<void(FJson&)>& First, const std::function<void(FJson&)>& Later) {
		// The 300 entries alternate between A and B. The change called First goes to entry 170 and
		// Later to entry 230, far enough apart to be read in separate batches, and the refusal has
		// to name the fault at 170. The two cases swap the faults, so neither kind can win by its
		// nature.
		FJson Text = Copied;
		FJson Lines = FJson::array();
		for (int32 Index = 0; Index < 300; ++Index)
		{
			Lines.push_back(Copied["copiedLines"][Index % 2]);
		}
		First(Lines[170]);
		Later(Lines[230]);
		Text["copiedLines"] = Lines;
		return Text.dump();
	};
	const auto UnknownRole = [](FJson& L) { L["role"] = "Balcony"; };
	const auto NoObject = [](FJson& L) { L = 7; };
	std::string ManyNodes;
	{
		FJson Text = Copied;
		Text["copiedLines"][1]["nodes"] = FJson::array();
		std::string Nodes;
		Nodes.reserve(3 * 1000001);
		// One node more than the limit of 1000000. The nodes are written as text because building
		// a million JSON values would be slow: "{}" once and ",{}" 1000000 times make 3000002
		// characters, within the reserved 3000003.
		for (int32 Index = 0; Index < 1000001; ++Index)
		{
			Nodes += Index == 0 ? "{}" : ",{}";
		}
		ManyNodes = Text.dump();
		const std::string Empty = "\"nodes\":[]";
		// rfind picks the last empty "nodes" array, which is the one just emptied in the second
		// line.
		ManyNodes.replace(ManyNodes.rfind(Empty), Empty.size(), "\"nodes\":[" + Nodes + "]");
	}
	const struct
	{
		const char* Name;
		std::string Text;
		const char* Refusal;
	} Cases[] = {
		{"not JSON", "copied words", "no JSON object"},
		{"an array root", "[1, 2]", "no JSON object"},
		{"no owner", [&] { FJson T = Copied; T.erase("owner"); return T.dump(); }(), "no owner GUID"},
		{"an owner that is no GUID", [&] { FJson T = Copied; T["owner"] = "level one"; return T.dump(); }(), "no owner GUID"},
		{"no selection array", [&] { FJson T = Copied; T["selection"] = 3; return T.dump(); }(), "no \"copiedLines\" or \"selection\" array"},
		{"an unknown role", SecondLine([](FJson& L) { L["role"] = "Balcony"; }), "a line of unknown role (Balcony)"},
		{"a role of another kind", SecondLine([](FJson& L) { L["role"] = 4; }), "a line of unknown role"},
		{"an entry that is no object", SecondLine([](FJson& L) { L = 7; }), "an entry that is no object among the polyline entries"},
		{"an entry of another type", SecondLine([](FJson& L) { L["_type"] = "space"; }), "an entry that is no polyline"},
		{"more than a million nodes", ManyNodes, "more than 1000000 nodes"},
		{"an unknown role before an entry that is no object", ManyLines(UnknownRole, NoObject), "a line of unknown role (Balcony)"},
		{"an entry that is no object before an unknown role", ManyLines(NoObject, UnknownRole),
			"an entry that is no object among the polyline entries"},
		{"more than 64 MiB", std::string(BFClipboardText::MaxTextBytes + 1, ' '), "a text of more than 64 MiB"},
	};
	for (const auto& Case : Cases)
	{
		SystemClipboard.SetUnicodeText(Case.Text);
		const size_t Before = HistorySize();
		const size_t Items = SpaceLines(KeyPlan).size();
		const FBFClipboardPasteResult Result = Paste();
		EXPECT_TRUE(Result.Created.empty()) << Case.Name;
		// rfind with position 0 can match at the start only, so this tests a prefix. The expected
		// text may leave out an ending, as "a line of unknown role" does for a role that is a
		// number.
		EXPECT_EQ(Result.Refusal.rfind(Case.Refusal, 0), 0u) << Case.Name << ": " << Result.Refusal;
		EXPECT_EQ(HistorySize(), Before) << Case.Name;
		EXPECT_EQ(SpaceLines(KeyPlan).size(), Items) << Case.Name;
		// The reader is also called on its own, since the paste result does not show what it
		// leaves in its output. After a refusal the owner, lines and selection must all be in
		// their default state, so a caller cannot pick up half a text.
		FBFClipboardContent Read;
		std::string Refusal;
		EXPECT_FALSE(BFClipboardText::Read(Case.Text, Read, Refusal)) << Case.Name;
		EXPECT_TRUE(Read.Owner == FGuid() && Read.Polylines.empty() && Read.Selection.empty())
			<< Case.Name << ": the refused text left content behind";
	}
}

TEST_F(Clipboard, ACoordinateThatIsNotFiniteIsRefused)
{
	Select({ObjectKey(A)});
	Tool->CopySelection();
	FJson Text = ClipboardJson();
	FJson& Coords = Text["copiedLines"][0]["nodes"][1]["coords"];
	(Coords.is_array() ? Coords[0] : Coords["x"]) = 123456.25;
	// JSON has no infinity: a number past the range of a double reads as one.
	std::string Written = Text.dump();
	// 123456.25 is exact in binary, so dump() writes just these 9 characters, and no other
	// coordinate of A contains them. The marker is needed because a JSON value cannot hold the
	// text 1e999 itself.
	Written.replace(Written.find("123456.25"), 9, "1e999");
	SystemClipboard.SetUnicodeText(Written);
	const FBFClipboardPasteResult Result = Paste();
	EXPECT_TRUE(Result.Created.empty());
	EXPECT_FALSE(Result.Refusal.empty());
}

TEST_F(Clipboard, TheInMemoryStoreCopiesAndPastesAlike)
{
	// With the flag off, the copy is kept in the clipboard object of the selection, and the system
	// clipboard must stay as it is through both copy and paste.
	UseFeatureFlags("-disablefeatures=JsonClipboard");
	SystemClipboard.SetUnicodeText("untouched");
	Select({ObjectKey(A), SegmentKey(B, 0)});
	Tool->CopySelection();
	EXPECT_EQ(FPlatformClipboard::Paste(), "untouched");
	EXPECT_EQ(Selection()->Clipboard.Owner, FBFDataObjectKey(Level));
	EXPECT_EQ(Selection()->Clipboard.CopiedPolylines.Num(), 2);

	CursorAt({1000, 2000});
	Tool->PasteAndTranslate(Project());
	// The second paste shows that the store outlives the first. It selects its own two lines in
	// place of the earlier ones, and their mean is at the cursor again.
	Tool->PasteAndTranslate(Project());
	const std::vector<UBFPolyLineData*> Lines = SelectedLines();
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_NE(Lines[0], A);
	EXPECT_NE(Lines[1], B);
	EXPECT_NEAR(Mean(Lines).X, 1000.0, 1e-3);
	EXPECT_NEAR(Mean(Lines).Y, 2000.0, 1e-3);
	EXPECT_EQ(SpaceLines(KeyPlan).size(), 6u);
	EXPECT_EQ(FPlatformClipboard::Paste(), "untouched");
}

namespace
{
	// Ids and generated names in the order first met, so two runs of the same edit read alike.
	struct FOrdinals
	{
		// Ids and names share this one map and so one run of numbers: in the expected text the key
		// plan is ~0, its first line's id #1 and that line's name ~2. Looking anything up earlier
		// or later renumbers what follows.
		std::map<std::string, int32> Seen;

		std::string Of(const std::string& Text, const char* Prefix)
		{
			const auto [Found, bNew] = Seen.emplace(Text, static_cast<int32>(Seen.size()));
			return Prefix + std::to_string(Found->second);
		}
		std::string Id(const FGuid& Guid) { return Of(Guid.ToString(EGuidFormats::Digits), "#"); }
		// A name's base as written, its number by the order names were met.
		std::string Name(const std::string& Name)
		{
			// Cuts off the trailing digits: a name ending in _17 keeps its base and underscore.
			// For a name made of digits alone, find_last_not_of gives npos, and npos + 1 wraps to
			// 0, which leaves an empty base.
			const std::size_t Cut = Name.find_last_not_of("0123456789");
			return Name.substr(0, Cut + 1) + Of(Name, "~");
		}
		// Every 32-digit hex run (an id as the document names it) as its ordinal.
		std::string Text(const std::string& Text)
		{
			std::string Out;
			for (std::size_t At = 0; At < Text.size();)
			{
				std::size_t Run = At;
				while (Run < Text.size() && std::isxdigit(static_cast<unsigned char>(Text[Run])) != 0)
				{
					++Run;
				}
				FGuid Guid;
				// A run must be exactly 32 digits long. Shorter and longer runs are copied as they
				// stand, including single letters such as the "e" in "keyPlans".
				if (Run - At == 32 && FGuid::Parse(Text.substr(At, 32), Guid))
				{
					Out += Id(Guid);
					At = Run;
					continue;
				}
				// Where no hex digit stands at At, Run equals At and the run is empty. Taking at
				// least one character then, here and in the next line, keeps the loop moving.
				Out.append(Text, At, std::max<std::size_t>(Run - At, 1));
				At = std::max(Run, At + 1);
			}
			return Out;
		}
	};

	// Four decimals hide rounding differences in the computed positions: 892.857142... is compared
	// as 892.8571.
	std::string Coords(const FVector2D& Point)
	{
		char Text[64];
		std::snprintf(Text, sizeof(Text), "(%.4f %.4f)", Point.X, Point.Y);
		return Text;
	}
}

// What a paste makes, taken whole: every line of the key plan with its nodes (the pasted ones, and
// those the analysis made from them), their ids, names, roles, priorities and places; the
// document's queued writes; the new selection; the undo step and what it leaves.
TEST_F(Clipboard, APasteMakesWritesSelectsAndUndoesWhatItAlwaysDid)
{
	UBFPolyLineData* Closed = Line({{0, 500}, {200, 500}, {200, 700}, {0, 700}}, UBFBoundaryPolylineRole::StaticClass(), true);
	UBFPolyLineData* Guide = Line({{-100, -100}, {600, 50}}, UBFGuidePolylineRole::StaticClass());
	// A point key on a boundary, which the copy leaves out of its lines. After the paste this key
	// has no new line to refer to and is selected on the original, as the expected "selected 0"
	// entry shows.
	FBFSelectionKey NodeKey = ObjectKey(Closed);
	NodeKey.SubObject1 = Node(Closed, 2);
	NodeKey.SubObjIndex1 = 2;
	NodeKey.KeyType = EBFSelectionKeyType::Point;
	Select({ObjectKey(A), SegmentKey(B, 0), NodeKey, ObjectKey(Guide)});
	CursorAt({1000, 250});
	Tool->CopySelection();
	// Neither this point nor the copy's cursor enters through their difference, (-1400, 650). The
	// copied lines A, B and the guide have 7 nodes with sum (1400, 50) and mean (200, 7.1429), so
	// the shift is (-600, 892.8571) and A's first node lands there.
	CursorAt({-400, 900});

	FOrdinals Ordinals;
	// Shares Ordinals between its three calls, so an object described before the paste keeps its
	// number afterwards, and new numbers stand for new ids or names.
	auto Describe = [&] {
		std::vector<std::string> Lines;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			if (Polyline == nullptr)
			{
				Lines.push_back(Ordinals.Name(Item->GetName()));
				continue;
			}
			std::string Text = Ordinals.Name(Polyline->GetName()) + " " + Ordinals.Id(Polyline->GetObjectId()) + " "
				+ (Polyline->GetRoleComponent() != nullptr ? Polyline->GetRoleComponent()->GetClass()->GetName() : std::string("no role"))
				+ (Polyline->IsClosed() ? " closed" : " open") + " priority " + std::to_string(Polyline->GetPriority()) + " outer "
				+ Ordinals.Name(Polyline->GetOuter()->GetName()) + ":";
			for (const UBFNodeData* Each : Polyline->GetNodes())
			{
				Text += " " + Ordinals.Name(Each->GetName()) + Ordinals.Id(Each->GetObjectId()) + Coords(Each->GetNodeCoords());
			}
			Lines.push_back(Text);
		}
		return Lines;
	};
	std::vector<std::string> After = Describe();
	(void)Owner()->TakeOutgoingChanges();
	// The queue of outgoing changes was taken just before this, so the writes listed below are
	// those of the paste and not of the lines set up earlier.
	Tool->PasteAndTranslate(Project());

	for (const std::string& Line : Describe())
	{
		After.push_back("pasted " + Line);
	}
	for (const FBFCrdtChangePath& Path : Owner()->GetOutgoingChanges())
	{
		std::string Text = "write";
		for (const FBFCrdtPathSegment& Segment : Path.Segments)
		{
			// A path segment is either a key, in which ids become ordinals, or an index in
			// brackets. The value -1 stands for a segment with neither.
			Text += Segment.Key.has_value() ? " " + Ordinals.Text(*Segment.Key) : " [" + std::to_string(Segment.Index.value_or(-1)) + "]";
		}
		After.push_back(Text);
	}
	for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
	{
		std::string Text = "selected " + std::to_string(static_cast<int32>(Key.KeyType)) + " " + Ordinals.Name(Key.MainObject->GetName()) + " "
			+ std::to_string(Key.SubObjIndex1) + " " + std::to_string(Key.SubObjIndex2) + " under";
		for (const auto& Parent : Key.ParentHierarchy)
		{
			Text += " " + Ordinals.Name(Parent->GetName());
		}
		After.push_back(Text);
	}
	After.push_back("undo " + Owner()->ProjectHistory->HistoryStack.back().Description);
	FBFProjectHistoryEntry Entry;
	ASSERT_TRUE(Owner()->ProjectHistory->PopLastHistoryEntry(/*bPushToRedo=*/false, Entry));
	Owner()->RestoreFromHistoryEntry(Entry);
	for (const std::string& Line : Describe())
	{
		After.push_back("undone " + Line);
	}
	// As a paste has always made them. The guide, made last and outside any action, was registered
	// before it joined the key plan, so the change broker has not found it yet (nor has the document
	// had it): the paste's refresh of the key plan finds it, announces it under a fresh name, which
	// the undo keeps, and writes it for the first time. A line the program made is known long before.
	const std::vector<std::string> Expected = {
		"BFPolyLineData_~2 #1 BFBoundaryPolylineRole closed priority 0 outer BFKeyPlanData_~0:",
		"BFPolyLineData_~4 #3 BFSpatialPolylineRole open priority 1 outer BFKeyPlanData_~0: BFNodeData_~6#5(0.0000 0.0000) BFNodeData_~8#7(100.0000 0.0000) BFNodeData_~10#9(100.0000 100.0000)",
		"BFPolyLineData_~12 #11 BFSpatialPolylineRole open priority 2 outer BFKeyPlanData_~0: BFNodeData_~14#13(300.0000 0.0000) BFNodeData_~16#15(400.0000 0.0000)",
		"BFPolyLineData_~18 #17 BFBoundaryPolylineRole closed priority 3 outer BFKeyPlanData_~0: BFNodeData_~20#19(0.0000 500.0000) BFNodeData_~22#21(200.0000 500.0000) BFNodeData_~24#23(200.0000 700.0000) BFNodeData_~26#25(0.0000 700.0000)",
		"BFPolyLineData_~28 #27 BFGuidePolylineRole open priority 4 outer BFKeyPlanData_~0: BFNodeData_~30#29(-100.0000 -100.0000) BFNodeData_~32#31(600.0000 50.0000)",
		"pasted BFPolyLineData_~2 #1 BFBoundaryPolylineRole closed priority 0 outer BFKeyPlanData_~0:",
		"pasted BFPolyLineData_~4 #3 BFSpatialPolylineRole open priority 1 outer BFKeyPlanData_~0: BFNodeData_~6#5(0.0000 0.0000) BFNodeData_~8#7(100.0000 0.0000) BFNodeData_~10#9(100.0000 100.0000)",
		"pasted BFPolyLineData_~12 #11 BFSpatialPolylineRole open priority 2 outer BFKeyPlanData_~0: BFNodeData_~14#13(300.0000 0.0000) BFNodeData_~16#15(400.0000 0.0000)",
		"pasted BFPolyLineData_~18 #17 BFBoundaryPolylineRole closed priority 3 outer BFKeyPlanData_~0: BFNodeData_~20#19(0.0000 500.0000) BFNodeData_~22#21(200.0000 500.0000) BFNodeData_~24#23(200.0000 700.0000) BFNodeData_~26#25(0.0000 700.0000)",
		"pasted BFPolyLineData_~33 #27 BFGuidePolylineRole open priority 4 outer BFKeyPlanData_~0: BFNodeData_~34#29(-100.0000 -100.0000) BFNodeData_~35#31(600.0000 50.0000)",
		"pasted BFPolyLineData_~37 #36 BFSpatialPolylineRole open priority 5 outer BFKeyPlanData_~0: BFNodeData_~39#38(-600.0000 892.8571) BFNodeData_~41#40(-500.0000 892.8571) BFNodeData_~43#42(-500.0000 992.8571)",
		"pasted BFPolyLineData_~45 #44 BFSpatialPolylineRole open priority 6 outer BFKeyPlanData_~0: BFNodeData_~47#46(-300.0000 892.8571) BFNodeData_~49#48(-200.0000 892.8571)",
		"pasted BFPolyLineData_~51 #50 BFGuidePolylineRole open priority 7 outer BFKeyPlanData_~0: BFNodeData_~53#52(-700.0000 792.8571) BFNodeData_~55#54(0.0000 942.8571)",
		"write buildingDesigns #56 keyPlans #57 canvasItems #36",
		"write buildingDesigns #56 keyPlans #57 canvasItems #44",
		"write buildingDesigns #56 keyPlans #57 canvasItems #50",
		"write buildingDesigns #56 keyPlans #57 canvasItems #27",
		"selected 6 BFPolyLineData_~51 -1 -1 under BFPolyLineData_~51 BFKeyPlanData_~0 BFLevelData_~58 BFBuildingPlacementData_~59 BFDesignCanvas_~60",
		"selected 0 BFPolyLineData_~18 2 -1 under BFPolyLineData_~18 BFKeyPlanData_~0 BFLevelData_~58 BFBuildingPlacementData_~59 BFDesignCanvas_~60",
		"selected 5 BFPolyLineData_~45 0 1 under BFPolyLineData_~45 BFKeyPlanData_~0 BFLevelData_~58 BFBuildingPlacementData_~59 BFDesignCanvas_~60",
		"selected 6 BFPolyLineData_~37 -1 -1 under BFPolyLineData_~37 BFKeyPlanData_~0 BFLevelData_~58 BFBuildingPlacementData_~59 BFDesignCanvas_~60",
		"undo Pasting Objects",
		"undone BFPolyLineData_~2 #1 BFBoundaryPolylineRole closed priority 0 outer BFKeyPlanData_~0:",
		"undone BFPolyLineData_~4 #3 BFSpatialPolylineRole open priority 1 outer BFKeyPlanData_~0: BFNodeData_~6#5(0.0000 0.0000) BFNodeData_~8#7(100.0000 0.0000) BFNodeData_~10#9(100.0000 100.0000)",
		"undone BFPolyLineData_~12 #11 BFSpatialPolylineRole open priority 2 outer BFKeyPlanData_~0: BFNodeData_~14#13(300.0000 0.0000) BFNodeData_~16#15(400.0000 0.0000)",
		"undone BFPolyLineData_~18 #17 BFBoundaryPolylineRole closed priority 3 outer BFKeyPlanData_~0: BFNodeData_~20#19(0.0000 500.0000) BFNodeData_~22#21(200.0000 500.0000) BFNodeData_~24#23(200.0000 700.0000) BFNodeData_~26#25(0.0000 700.0000)",
		"undone BFPolyLineData_~33 #27 BFGuidePolylineRole open priority 4 outer BFKeyPlanData_~0: BFNodeData_~34#29(-100.0000 -100.0000) BFNodeData_~35#31(600.0000 50.0000)",
	};
	// New lines take the next priorities, 5 to 7, and new ids from #36 on. In the selected entries
	// 6 is a whole object, 0 a point and 5 a segment, and the keys come in the reverse of the
	// order they were copied in. The undone lines match the first five except for the guide's
	// names.
	EXPECT_EQ(After, Expected);
}
