// Copy, paste, cut, undo and redo as a user does them, in the shipped machine on the engine loop:
// the mouse moved and its button pressed through the viewport client, the shortcuts typed as keys
// with their modifiers held, the system clipboard in process, and the project shared with a page
// over the relay. After every step the lines of the model (ids, names, roles, nodes and places),
// the selection and the page's copy of the document are checked.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

// The page's browser widget with a view but no browser behind it: it takes the keyboard focus and
// reports focused fields as the page would.
class UKeysTestBrowserWidget : public ULocalWebBrowserWidget
{
	DECLARE_CLASS(UKeysTestBrowserWidget, ULocalWebBrowserWidget)

public:
	std::shared_ptr<SWidget> Build() { return RebuildWidget(); }

protected:
	std::shared_ptr<SWebBrowserUltra> CreateView(int32 FrameRate) override
	{
		SWebBrowserUltra::FArguments Arguments;
		Arguments.BrowserFrameRate = FrameRate;
		return SWebBrowserUltra::Create(Arguments, nullptr);
	}
};

IMPLEMENT_CLASS(UKeysTestBrowserWidget, "/Script/BrackenfoldTests")
{
}

namespace
{
// A line of the model: what the document holds of it, and the names its objects go by.
struct FLineState
{
	std::string Name;
	std::string Role;
	bool bClosed = false;
	std::vector<FGuid> NodeIds;
	std::vector<std::string> NodeNames;
	std::vector<FVector2D> Nodes;

	// The same line in the same place; its object's and nodes' names are compared on their own.
	friend bool operator==(const FLineState& A, const FLineState& B)
	{
		return A.Role == B.Role && A.bClosed == B.bClosed && A.NodeIds == B.NodeIds && A.Nodes == B.Nodes;
	}
	friend std::ostream& operator<<(std::ostream& Out, const FLineState& Line)
	{
		Out << Line.Name << " " << Line.Role << (Line.bClosed ? " closed" : " open");
		for (size_t Index = 0; Index < Line.Nodes.size(); ++Index)
		{
			Out << " " << Line.NodeNames[Index] << Line.Nodes[Index].ToString();
		}
		return Out;
	}
};

using FPlanState = std::map<FGuid, FLineState>;

class ClipboardKeysEndToEnd : public FPlanViewScene
{
protected:
	ClipboardKeysEndToEnd()
		: FPlanViewScene({1000.0, 500.0}, {}, EPlanDocument::Shared)
	{
	}

	// The shortcut as typed: the modifiers held down in order, the key pressed and let go, the
	// modifiers let go in reverse; every key a frame of its own.
	void Chord(std::initializer_list<FKey> Modifiers, const FKey& Key)
	{
		for (const FKey& Modifier : Modifiers)
		{
			Press(Modifier);
		}
		Press(Key);
		Release(Key);
		for (auto Modifier = std::rbegin(Modifiers); Modifier != std::rend(Modifiers); ++Modifier)
		{
			Release(*Modifier);
		}
	}
	void Ctrl(const char* Key) { Chord({EKeys::LeftControl}, FKey(Key)); }
	// Key events as the window delivers them, all before the next frame.
	void InOneFrame(std::initializer_list<std::pair<FKey, EInputEvent>> Events)
	{
		for (const auto& [Key, Event] : Events)
		{
			Loop.GetViewportClient()->InputKey(Key, Event);
		}
		Frame();
	}
	void CtrlShift(const char* Key) { Chord({EKeys::LeftControl, EKeys::LeftShift}, FKey(Key)); }

	// The left button pressed and let go over the ground point, with Shift held when adding.
	void ClickOn(const FVector2D& Ground, bool bAdd = false)
	{
		MoveOver(Ground);
		if (bAdd)
		{
			Press(EKeys::LeftShift);
		}
		Press(EKeys::LeftMouseButton);
		Release(EKeys::LeftMouseButton);
		if (bAdd)
		{
			Release(EKeys::LeftShift);
		}
	}

	// The analysis the lines set off has run and handed its results back.
	void Settle()
	{
		for (int32 Round = 0; Round < 20; ++Round)
		{
			do
			{
				WaitForBackgroundTasks();
				Frame();
			} while (ProcessGameThreadTasks() > 0);
			const FPlanState Settled = Plan();
			Frame(10);
			if (Plan() == Settled)
			{
				return;
			}
		}
		ADD_FAILURE() << "the plan keeps changing";
	}

	// A guide drawn with the guide tool: H, a click at each end, Enter, Escape back to selecting.
	UBFPolyLineData* DrawGuide(const FVector2D& From, const FVector2D& To)
	{
		Press(FKey("H"));
		Release(FKey("H"));
		ClickOn(From);
		ClickOn(To);
		Press(EKeys::Enter);
		Release(EKeys::Enter);
		Press(EKeys::Escape);
		Release(EKeys::Escape);
		Frame();
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
		const std::vector<UBFPolyLineData*> Guides = Lines(UBFGuidePolylineRole::StaticClass());
		EXPECT_EQ(Guides.size(), 1u);
		return Guides.empty() ? nullptr : Guides.front();
	}

	// The lines of the state that the document's queued writes name.
	std::set<FGuid> WrittenLines(const FPlanState& State) const
	{
		std::set<FGuid> Written;
		for (const FBFCrdtChangePath& Path : Owner()->GetOutgoingChanges())
		{
			for (const FBFCrdtPathSegment& Segment : Path.Segments)
			{
				FGuid Id;
				if (Segment.Key.has_value() && FGuid::Parse(*Segment.Key, Id) && State.contains(Id))
				{
					Written.insert(Id);
				}
			}
		}
		return Written;
	}

	// Every line of the building's key plans, by id.
	FPlanState Plan() const
	{
		FPlanState State;
		std::vector<UObject*> Inners;
		GetObjectsWithOuter(Project(), Inners, /*bIncludeNestedObjects=*/true);
		for (UObject* Object : Inners)
		{
			const auto* Polyline = Cast<UBFPolyLineData>(Object);
			const auto* InPlan = Polyline != nullptr ? Cast<UBFKeyPlanData>(Polyline->GetOuter()) : nullptr;
			if (InPlan == nullptr || !IsValid(Polyline) || Polyline->IsBeingDeleted() || !InPlan->KeyplanItems.Contains(Polyline)
				|| Polyline->GetRoleComponent() == nullptr)
			{
				continue;
			}
			FLineState& Line = State[Polyline->GetObjectId()];
			Line.Name = Polyline->GetName();
			Line.Role = Polyline->GetRoleComponent()->GetClass()->GetName();
			Line.bClosed = Polyline->IsClosed();
			for (const UBFNodeData* Node : Polyline->GetNodes())
			{
				Line.NodeIds.push_back(Node->GetObjectId());
				Line.NodeNames.push_back(Node->GetName());
				Line.Nodes.push_back(Node->GetNodeCoords());
			}
		}
		return State;
	}

	// The lines of After that Before did not hold.
	static FPlanState Added(const FPlanState& Before, const FPlanState& After)
	{
		FPlanState New;
		for (const auto& [Id, Line] : After)
		{
			if (!Before.contains(Id))
			{
				New.emplace(Id, Line);
			}
		}
		return New;
	}

	// Frames until the page holds exactly the model's lines, each with the model's nodes in order.
	testing::AssertionResult PageHolds(const FPlanState& State)
	{
		for (const auto& [Id, Line] : State)
		{
			if (testing::AssertionResult Follows = PageFollows(Id, Line.Nodes); !Follows)
			{
				return Follows << " (" << Line << ")";
			}
			const std::optional<FPagePolyline> Held = Page.Polyline(Id);
			if (Held->NodeIds != Line.NodeIds || Held->bClosed != Line.bClosed)
			{
				return testing::AssertionFailure() << "the page's " << Id.ToString() << " differs in its node ids or closing from " << Line;
			}
		}
		std::set<FGuid> Expected;
		for (const auto& Entry : State)
		{
			Expected.insert(Entry.first);
		}
		std::set<FGuid> Held;
		const bool bSame = FramesUntil([&] {
			const std::vector<FGuid> Ids = Page.PolylineIds();
			Held = std::set<FGuid>(Ids.begin(), Ids.end());
			return Held == Expected;
		});
		if (!bSame)
		{
			testing::AssertionResult Failure = testing::AssertionFailure();
			for (const FGuid& Id : Held)
			{
				if (!Expected.contains(Id))
				{
					const std::optional<FPagePolyline> Extra = Page.Polyline(Id);
					Failure << "the page holds " << Id.ToString() << " (" << (Extra ? Extra->Role : std::string("?")) << ", "
							<< (Extra ? Extra->Nodes.size() : 0) << " nodes), which the model has not; ";
				}
			}
			for (const FGuid& Id : Expected)
			{
				if (!Held.contains(Id))
				{
					Failure << "the page lacks " << State.at(Id) << "; ";
				}
			}
			return Failure;
		}
		return testing::AssertionSuccess();
	}

	// The ids of the selected keys' lines.
	std::set<FGuid> SelectedLines() const
	{
		std::set<FGuid> Ids;
		for (const FBFSelectionKey& Key : Selection()->GetSelectedKeys())
		{
			if (const auto* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get()))
			{
				Ids.insert(Polyline->GetObjectId());
			}
		}
		return Ids;
	}

	static std::set<FGuid> IdsOf(const FPlanState& State)
	{
		std::set<FGuid> Ids;
		for (const auto& Entry : State)
		{
			Ids.insert(Entry.first);
		}
		return Ids;
	}

	FInProcessClipboard SystemClipboard;
	TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
};
}

// A wall, a drawn guide and a closed room clicked into one selection, copied, pasted twice at other
// places of the cursor, each paste undone and redone by both redo keys: the originals never change
// (nor are they written again), each paste makes fresh lines and nodes moved together onto the
// cursor, with the selection on them.
TEST_F(ClipboardKeysEndToEnd, CopyPasteUndoAndRedoByKeysLeaveTheOriginalsAndKeepThePageWithTheModel)
{
	UBFPolyLineData* Wall = AddLine({{0, 0}, {600, 0}});
	UBFPolyLineData* Room = AddLine({{0, 400}, {400, 400}, {400, 800}, {0, 800}}, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
	ASSERT_TRUE(Share(Wall) && Share(Room));
	UBFPolyLineData* Guide = DrawGuide({0, -400}, {600, -300});
	ASSERT_NE(Guide, nullptr);
	Settle();
	const FPlanState Originals = Plan();
	ASSERT_EQ(Originals.size(), 4u) << "the three and the building's own line";
	ASSERT_TRUE(PageHolds(Originals));
	EXPECT_EQ(Page.Polyline(Guide->GetObjectId())->Role, "guide");
	EXPECT_EQ(Page.Polyline(Room->GetObjectId())->Role, "space");

	ClickOn({300, 3});
	ClickOn({300, -349}, /*bAdd=*/true);
	ClickOn({200, 803}, /*bAdd=*/true);
	const std::set<FGuid> Picked = {Wall->GetObjectId(), Guide->GetObjectId(), Room->GetObjectId()};
	ASSERT_EQ(SelectedLines(), Picked);

	const size_t History = HistorySize();
	Ctrl("C");
	ASSERT_NE(FPlatformClipboard::Paste().find("copiedLines"), std::string::npos) << "Ctrl+C copies";
	EXPECT_EQ(Plan(), Originals);
	EXPECT_EQ(HistorySize(), History);
	EXPECT_EQ(SelectedLines(), Picked);

	struct FPasteAt
	{
		FVector2D Cursor;
	};
	const FPasteAt Pastes[] = {{{2500, 1200}}, {{-1200, 1500}}};
	FPlanState Before = Originals;
	for (const FPasteAt& Paste : Pastes)
	{
		SCOPED_TRACE("paste at " + Paste.Cursor.ToString());
		MoveOver(Paste.Cursor);
		const FPlanState Shown = Plan();
		const size_t Steps = HistorySize();
		const std::set<FGuid> Waiting = WrittenLines(Shown);
		Ctrl("V");
		ASSERT_EQ(HistorySize(), Steps + 1) << "one undo step";
		for (const FGuid& Id : WrittenLines(Shown))
		{
			EXPECT_TRUE(Waiting.contains(Id)) << "the paste writes a line that was there again: " << Shown.at(Id);
		}
		const FPlanState Pasted = Plan();
		for (const auto& [Id, Line] : Shown)
		{
			EXPECT_EQ(Pasted.at(Id).Name, Line.Name) << "the paste renames no line that was there: " << Line;
			EXPECT_EQ(Pasted.at(Id).NodeNames, Line.NodeNames) << "nor its nodes: " << Line;
		}
		const FPlanState Copies = Added(Before, Pasted);
		ASSERT_EQ(Copies.size(), 3u);
		ASSERT_EQ(Pasted.size(), Before.size() + 3) << "nothing else changed its id";
		for (const auto& [Id, Line] : Before)
		{
			EXPECT_EQ(Pasted.at(Id), Line) << "a line that was there stays as it was";
		}
		EXPECT_EQ(SelectedLines(), IdsOf(Copies)) << "the copies are selected";

		// Each copy is an original moved, all by the same offset, with fresh ids and names.
		std::optional<FVector2D> Offset;
		std::set<std::string> Names;
		for (const auto& [Id, Line] : Pasted)
		{
			Names.insert(Line.Name);
		}
		EXPECT_EQ(Names.size(), Pasted.size()) << "names are unique";
		for (const auto& [Id, Copy] : Copies)
		{
			const auto Original = std::find_if(Originals.begin(), Originals.end(), [&](const auto& Entry) {
				return Entry.second.Role == Copy.Role && Entry.second.NodeIds.size() == Copy.NodeIds.size();
			});
			ASSERT_NE(Original, Originals.end()) << Copy;
			EXPECT_EQ(Copy.bClosed, Original->second.bClosed);
			for (size_t Index = 0; Index < Copy.Nodes.size(); ++Index)
			{
				EXPECT_FALSE(Pasted.contains(Copy.NodeIds[Index]) || Originals.at(Original->first).NodeIds[Index] == Copy.NodeIds[Index]);
				const FVector2D Moved = Copy.Nodes[Index] - Original->second.Nodes[Index];
				Offset = Offset.value_or(Moved);
				EXPECT_NEAR(Moved.X, Offset->X, 1e-3) << Copy;
				EXPECT_NEAR(Moved.Y, Offset->Y, 1e-3) << Copy;
			}
		}
		ASSERT_TRUE(Offset.has_value());
		EXPECT_GT(Offset->Length(), 1000.0) << "the copies moved towards the cursor";
		EXPECT_TRUE(PageHolds(Pasted));
		for (const auto& [Id, Copy] : Copies)
		{
			const std::optional<FPagePolyline> Held = Page.Polyline(Id);
			ASSERT_TRUE(Held.has_value());
			EXPECT_EQ(Held->Role, Page.Polyline(std::find_if(Originals.begin(), Originals.end(), [&](const auto& Entry) {
				return Entry.second.Role == Copy.Role && Entry.second.bClosed == Copy.bClosed;
			})->first)->Role) << "the page reads the original's role: " << Copy;
		}

		Ctrl("Z");
		EXPECT_EQ(Plan(), Before) << "one undo takes the copies away and nothing else";

		for (const FGuid& Id : SelectedLines())
		{
			EXPECT_FALSE(Copies.contains(Id)) << "nothing undone stays selected";
		}
		EXPECT_TRUE(PageHolds(Before));

		Ctrl("Y");
		EXPECT_EQ(Plan(), Pasted) << "Ctrl+Y brings the same copies back";
		EXPECT_TRUE(PageHolds(Pasted));
		Ctrl("Z");
		EXPECT_EQ(Plan(), Before);
		CtrlShift("Z");
		EXPECT_EQ(Plan(), Pasted) << "Ctrl+Shift+Z brings them back too";
		EXPECT_TRUE(PageHolds(Pasted));
		Before = Pasted;
	}
}

// Ctrl+X takes the selected guide away in one undo step and leaves it on the clipboard; Ctrl+V puts
// a copy at the cursor; two undos bring back the guide as it was, in model and page. The cursor
// rests on the guide as it goes.
TEST_F(ClipboardKeysEndToEnd, CutThenPasteAndUndoBothByKeys)
{
	UBFPolyLineData* Wall = AddLine({{0, 0}, {600, 0}});
	ASSERT_TRUE(Share(Wall));
	UBFPolyLineData* Guide = DrawGuide({0, -400}, {600, -300});
	ASSERT_NE(Guide, nullptr);
	Settle();
	const FPlanState Originals = Plan();
	const FGuid WallId = Wall->GetObjectId();
	const FGuid GuideId = Guide->GetObjectId();
	ASSERT_TRUE(PageHolds(Originals));
	const size_t History = HistorySize();

	ClickOn({300, -350});
	ASSERT_EQ(SelectedLines(), std::set<FGuid>{GuideId});
	Ctrl("X");
	EXPECT_EQ(HistorySize(), History + 1) << "a cut is one undo step";
	FPlanState Expected = Originals;
	Expected.erase(GuideId);
	EXPECT_EQ(Plan(), Expected) << "the guide is gone";
	EXPECT_NE(FPlatformClipboard::Paste().find(GuideId.ToString()), std::string::npos) << "and on the clipboard";
	EXPECT_TRUE(PageHolds(Expected));

	MoveOver({2000, 1500});
	Ctrl("V");
	EXPECT_EQ(HistorySize(), History + 2) << "and the paste one more";
	const FPlanState Pasted = Plan();
	const FPlanState Copies = Added(Expected, Pasted);
	ASSERT_EQ(Copies.size(), 1u);
	EXPECT_EQ(Copies.begin()->second.Role, UBFGuidePolylineRole::StaticClass()->GetName());
	EXPECT_EQ(Pasted.at(WallId), Originals.at(WallId));
	EXPECT_TRUE(PageHolds(Pasted));

	Ctrl("Z");
	EXPECT_EQ(Plan(), Expected);
	Ctrl("Z");
	EXPECT_EQ(Plan(), Originals) << "the cut guide is back as it was";
	EXPECT_TRUE(PageHolds(Originals));
}

// The same shortcuts typed through the page's input router, as the desktop delivers keys while the
// page covers the viewport: with the page focused but no field in it, Ctrl+C, Ctrl+V and Ctrl+Z
// reach the viewport; while a text field has the focus, what is typed stays in the page, its
// releases too (a lone release of G would have turned snapping off).
TEST_F(ClipboardKeysEndToEnd, KeysThroughThePageReachTheViewportUnlessATextFieldTakesThem)
{
	auto* PageWidget = NewObject<UKeysTestBrowserWidget>(Machine()->FullScreenUI);
	// Held for the test, as the full-screen widget holds its own browser widget.
	PageWidget->AddToRoot();
	const std::shared_ptr<void> Unroot(nullptr, [PageWidget](void*) { PageWidget->RemoveFromRoot(); });
	PageWidget->Build();
	ASSERT_NE(PageWidget->GetWebBrowserWidget(), nullptr);
	FWebViewportInputRouter Router(PageWidget->GetWebBrowserWidget(), Loop.GetViewportClient());
	FSlateApplication::Get().SetUserFocus(0, PageWidget->GetWebBrowserWidget()->GetBrowserView());
	const auto Focus = [&](const char* Report) {
		FJsonValueArrayType Arguments;
		ASSERT_TRUE(FJsonSerializer::Deserialize(Report, Arguments));
		PageWidget->HandleFocusedNodeChanged(Arguments);
	};
	// The shortcut typed through the router; every key event taken by Expected.
	const auto Type = [&](std::initializer_list<FKey> Modifiers, const char* Key, EWebInputTarget Expected) {
		const bool bControl = std::find(Modifiers.begin(), Modifiers.end(), EKeys::LeftControl) != Modifiers.end();
		std::vector<FKeyEvent> Held;
		for (const FKey& Modifier : Modifiers)
		{
			Held.push_back(FKeyEvent{Modifier, "", false, bControl});
			EXPECT_EQ(Router.KeyDown(Held.back()), Expected) << Modifier.ToString();
			Frame();
		}
		const FKeyEvent Typed{FKey(Key), bControl ? "" : std::string(1, static_cast<char>(std::tolower(Key[0]))), false, bControl};
		EXPECT_EQ(Router.KeyDown(Typed), Expected) << Key;
		Frame();
		EXPECT_EQ(Router.KeyUp(Typed), Expected == EWebInputTarget::Page ? EWebInputTarget::None : Expected) << Key;
		Frame();
		for (auto Modifier = Held.rbegin(); Modifier != Held.rend(); ++Modifier)
		{
			Router.KeyUp(*Modifier);
			Frame();
		}
	};

	UBFPolyLineData* Wall = AddLine({{0, 0}, {600, 0}});
	ASSERT_TRUE(Share(Wall));
	Settle();
	const FPlanState Drawn = Plan();
	ClickOn({300, 3});
	Focus(R"(["element","div",false,"query",10,10,100,20])");

	Type({EKeys::LeftControl}, "C", EWebInputTarget::Viewport);
	ASSERT_NE(FPlatformClipboard::Paste().find(Wall->GetObjectId().ToString()), std::string::npos) << "Ctrl+C copies";
	MoveOver({1500, 900});
	const size_t Steps = HistorySize();
	Type({EKeys::LeftControl}, "V", EWebInputTarget::Viewport);
	EXPECT_EQ(HistorySize(), Steps + 1);
	const FPlanState Pasted = Plan();
	EXPECT_EQ(Added(Drawn, Pasted).size(), 1u) << "Ctrl+V pastes";
	EXPECT_TRUE(PageHolds(Pasted));

	Focus(R"(["element","input",true,"query",10,10,100,20])");
	const bool bSnapping = Tools()->bSnappingEnabled;
	Type({}, "G", EWebInputTarget::Page);
	Type({EKeys::LeftControl}, "V", EWebInputTarget::Page);
	Type({EKeys::LeftControl}, "Z", EWebInputTarget::Page);
	EXPECT_EQ(Tools()->bSnappingEnabled, bSnapping) << "g typed into the field leaves snapping as it was";
	EXPECT_EQ(HistorySize(), Steps + 1);
	EXPECT_EQ(Plan(), Pasted) << "nothing typed into the field pastes or undoes";

	Focus(R"(["none"])");
	Type({EKeys::LeftControl}, "Z", EWebInputTarget::Viewport);
	EXPECT_EQ(Plan(), Drawn) << "out of the field, Ctrl+Z undoes the paste";
	EXPECT_TRUE(PageHolds(Drawn));
}

// A shortcut whose keys come faster than the frames: each key counts with the modifiers held when
// it came, whatever is let go later in the same frame.
TEST_F(ClipboardKeysEndToEnd, AShortcutTypedWithinOneFrameStillCounts)
{
	UBFPolyLineData* Wall = AddLine({{0, 0}, {600, 0}});
	ASSERT_TRUE(Share(Wall));
	Settle();
	ClickOn({300, 3});
	const FKey Control = EKeys::LeftControl;

	// Ctrl+C pressed and let go between two frames copies.
	InOneFrame({{Control, IE_Pressed}, {FKey("C"), IE_Pressed}, {FKey("C"), IE_Released}, {Control, IE_Released}});
	EXPECT_NE(FPlatformClipboard::Paste().find(Wall->GetObjectId().ToString()), std::string::npos) << "Ctrl+C copies";

	// Ctrl+F toggles fusing when F is let go: F and Ctrl let go together still toggle it.
	const bool bFusing = Selection()->bFuseMode;
	Press(Control);
	Press(FKey("F"));
	InOneFrame({{FKey("F"), IE_Released}, {Control, IE_Released}});
	EXPECT_NE(Selection()->bFuseMode, bFusing) << "Ctrl+F let go together";
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "and F alone did nothing";

	// Ctrl+V and Ctrl+Z within one frame each: a paste, then its undo.
	const FPlanState Drawn = Plan();
	MoveOver({1500, 900});
	InOneFrame({{Control, IE_Pressed}, {FKey("V"), IE_Pressed}, {FKey("V"), IE_Released}, {Control, IE_Released}});
	EXPECT_EQ(Added(Drawn, Plan()).size(), 1u) << "Ctrl+V pastes";
	InOneFrame({{Control, IE_Pressed}, {FKey("Z"), IE_Pressed}, {FKey("Z"), IE_Released}, {Control, IE_Released}});
	EXPECT_EQ(Plan(), Drawn) << "Ctrl+Z undoes";
	EXPECT_TRUE(PageHolds(Drawn));
}
