// The page's controllers under the running state machine: the workspace state subscribes them to
// the project, so the page hears of changes, and the select state's bindings make a page request
// the same undoable edit its own handlers make; in a tool state above it those requests reach
// nothing but the context menu's delete.
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

namespace
{
class PageWorkspace : public FSelectStateScene
{
protected:
	PageWorkspace()
	{
		// The page is rooted because this plain C++ pointer does not keep it from garbage
		// collection; the destructor takes the root away again.
		Page = NewObject<UBFTestPageWidget>(Owner());
		Page->AddToRoot();
		UBFMainScreenUI* Screen = Select()->GetMainScreenUI();
		// Gives the page the wrappers of the screen the select state already uses, so a request
		// made here reaches the same controllers that the running state has bound.
		for (UBFBindingsControllerWrapper* Wrapper : Screen->Controllers)
		{
			Page->Bindings.push_back({Wrapper->BindName, Wrapper, true});
		}
	}
	~PageWorkspace() override { Page->RemoveFromRoot(); }

	// Writes the text as a JSON array of one string. The serializer does the escaping, which
	// matters in the next helper, where the data is itself JSON and its quotes must survive inside
	// a string.
	static std::string Argument(const std::string& Text)
	{
		std::string Written;
		EXPECT_TRUE(FJsonSerializer::Serialize(FJsonValueArrayType{std::make_shared<FJsonValueString>(Text)}, Written));
		return Written;
	}
	FBFBindingCallbackResponse ContextMenu(const std::string& Name, const std::string& Data) const
	{
		std::string Written;
		EXPECT_TRUE(FJsonSerializer::Serialize(FJsonValueArrayType{std::make_shared<FJsonValueString>(Name), std::make_shared<FJsonValueString>(Data)}, Written));
		return Page->Request("bfcontextmenucontroller", "RequestReceiveEvent", Written);
	}
	// Frames with the user idle until the controller has something for the page (at most ten),
	// then the page's pull.
	std::string PullWhenIdle(const std::string& BindName)
	{
		const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
		auto* Wrapper = Cast<UBFBindingsControllerWrapper>(Page->Find(BindName));
		// The queue is looked at before each frame, so commands already waiting are pulled without
		// running one. If nothing turns up in ten frames the pull is made all the same and gives
		// an empty command list, which is how a test can show that nothing was sent. The name must
		// belong to a bound wrapper, as the result of the cast is not checked.
		for (int32 Attempt = 0; Attempt < 10 && Wrapper->Controller->NumQueuedCommands() == 0; ++Attempt)
		{
			if (Tracker != nullptr)
			{
				// Set again before each frame, so that the frame finds the user idle for a second
				// whatever the frames before it did.
				Tracker->SetTimeSinceLastActivity(FTimespan::FromSeconds(1.0));
			}
			Frame();
		}
		return Page->Request(BindName, "RequestFlushCommandQueue", "[]").Object;
	}
	static std::string GuidOf(const UBFBaseDataObject* Object) { return Object->GetObjectId().ToString(); }

	static constexpr const char* UpdateOnly = R"({"Commands":[{"Signature":"update","Data":{}}]})";
	static constexpr const char* NothingQueued = R"({"Commands":[]})";

	UBFTestPageWidget* Page = nullptr;
};
}

TEST_F(PageWorkspace, TheActiveWorkspaceStateLetsThePageHearOfChanges)
{
	// Empties the queue first, so the single update expected below can come from the saved state
	// alone. No frame runs in between: the title bar's command is queued within the save itself.
	Page->Request("bftitlebarcontroller", "RequestFlushCommandQueue", "[]");
	Owner()->ProjectHistory->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, /*bClearRedo=*/true);
	EXPECT_EQ(Page->Request("bftitlebarcontroller", "RequestFlushCommandQueue", "[]").Object, UpdateOnly);

	PullWhenIdle("bflevelcontroller");
	// The level is added straight to the data and the change is announced by hand, so the update
	// comes from the notification and not from a page request.
	Building->AddLevel("Attic", KeyPlan);
	Select()->NotifyDataClassChanged(UBFLevelData::StaticClass());
	EXPECT_EQ(PullWhenIdle("bflevelcontroller"), UpdateOnly);
}

TEST_F(PageWorkspace, AddingALevelFromThePageIsTheSelectStatesUndoableEdit)
{
	PullWhenIdle("bflevelcontroller");
	const std::size_t Before = HistorySize();
	const FBFBindingCallbackResponse Answer = Page->Request("bflevelcontroller", "RequestAdd", Argument(GuidOf(Building)));
	ASSERT_TRUE(Answer.bSuccess);
	ASSERT_EQ(Building->GetLevels().size(), 4u);
	std::shared_ptr<FJsonObject> Added;
	ASSERT_TRUE(FJsonSerializer::Deserialize(Answer.Object, Added)) << Answer.Object;
	// The answer describes the new level, which is the last in the building's list, so the page
	// learns its id without asking again.
	EXPECT_EQ(Added->GetStringField("Guid"), GuidOf(Building->GetLevels().back()));
	EXPECT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(LastUndo(), "Added a level to building");
	EXPECT_EQ(PullWhenIdle("bflevelcontroller"), UpdateOnly);

	// The measure tool's state runs above the select state, which has let the page's requests go.
	Action(BFInputActions::MeasureToolShortcut);
	Frame();
	ASSERT_NE(Current(), Select());
	EXPECT_EQ(Page->Request("bflevelcontroller", "RequestAdd", Argument(GuidOf(Building))), FBFBindingCallbackResponse::Failed());
	EXPECT_EQ(Building->GetLevels().size(), 4u);
	// With nothing queued this runs through all ten frames, so an update that came some frames
	// late would be caught too.
	EXPECT_EQ(PullWhenIdle("bflevelcontroller"), NothingQueued);
	auto* Menu = dynamic_cast<FBFContextMenuController*>(Cast<UBFBindingsControllerWrapper>(Page->Find("bfcontextmenucontroller"))->Controller.get());
	EXPECT_TRUE(Menu->OnDeleteObject.IsBound()) << "the delete stays with the select state";
	EXPECT_FALSE(Menu->OnRenameLevel.IsBound());
}

TEST_F(PageWorkspace, AContextMenuRenameIsTheSelectStatesUndoableEdit)
{
	const std::size_t Before = HistorySize();
	// The rename's data is an object written as text inside the argument array, so it is parsed
	// twice on its way: once as an argument, once as the event's data.
	EXPECT_EQ(ContextMenu("action_rename", "{\"Guid\":\"" + GuidOf(Level) + "\",\"name\":\"Mezzanine\"}"), FBFBindingCallbackResponse::SucceededEmpty());
	EXPECT_EQ(Level->LevelName, "Mezzanine");
	EXPECT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(LastUndo(), "Set a level's name");
	EXPECT_EQ(ContextMenu("action_isolate", "{\"Guid\":\"" + GuidOf(Placement) + "\"}"), FBFBindingCallbackResponse::SucceededEmpty());
	// Isolating shows in the focus chain: its tip moves to the placement named in the data.
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetTipObject(Project()), Placement);
}
