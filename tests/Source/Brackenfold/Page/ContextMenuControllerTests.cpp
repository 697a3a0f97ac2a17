// The context menu controller through the page: which delegate each action runs for which kind
// of object, under its trace name, and the answers, as one table; a deleted object's class hears
// of the change.
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "tests/Source/Brackenfold/Page/ControllerPageFixture.h"

#include <map>

namespace
{
// The bound delegates write down what they were called with instead of doing any work, so a test
// can compare the calls as text. Runs and Traces grow side by side, one entry for each run.
class PageContextMenu : public FBFControllerPageFixture
{
protected:
	PageContextMenu()
	{
		Menu = PageController<FBFContextMenuController>("bfcontextmenucontroller");
		// The null entry lets an absent argument be written as "none". Heard looks labels up with
		// at(), which throws for an object that is not listed, so an object used in the table
		// needs a label here.
		Labels = {{nullptr, "none"}, {Small.Levels[0], "level"}, {Small.Placement, "placement"}, {Small.Option, "option"}, {Small.Wall, "wall"},
			{Small.KeyPlan, "keyplan"}};
	}

	static std::string CurrentEventName()
	{
		// Gives an empty string when the thread has no context or the context has no current
		// event, so a run outside any event shows up as an empty trace.
		const FBFEventContext* Context = FBFEventContext::GetThreadContext();
		return Context != nullptr && Context->GetCurrentEvent() != nullptr ? Context->GetCurrentEvent()->Name : std::string();
	}

	// "<delegate> <objects...>" for each run, and the event it ran under.
	void Heard(const std::string& Delegate, std::vector<const UBFBaseDataObject*> Objects, const std::string& Text = "\x01")
	{
		std::string Line = Delegate;
		for (const UBFBaseDataObject* Object : Objects)
		{
			Line += " " + Labels.at(Object);
		}
		// The default Text is a marker that no name in the tests uses. It separates delegates
		// without a text from those given an empty one: a rename without a name is written as
		// "OnRenameLevel level ''".
		Runs.push_back(Text == "\x01" ? Line : Line + " '" + Text + "'");
		// The event must carry the delegate's own name after the fixed prefix. On a mismatch the
		// actual name is stored, so the failure message shows it.
		Traces.push_back(CurrentEventName() == "FBFContextMenuController::HandleReceiveEvent::" + Delegate ? "traced" : CurrentEventName());
	}

	void BindAll()
	{
		// BindLambda replaces an earlier binding, so calling BindAll again restores whatever the
		// previous case had unbound.
		Menu->OnDeleteObject.BindLambda([this](UBFBaseDataObject* O) { Heard("OnDeleteObject", {O}); });
		Menu->OnFocusLevel.BindLambda([this](UBFLevelData* L, UBFBuildingPlacementData* P) { Heard("OnFocusLevel", {L, P}); });
		Menu->OnFocusBuilding.BindLambda([this](UBFBuildingPlacementData* P) { Heard("OnFocusBuilding", {P}); });
		Menu->OnFocusDesignOption.BindLambda([this](UBFTopLevelDesignOptionData* D) { Heard("OnFocusDesignOption", {D}); });
		Menu->OnDuplicateBuilding.BindLambda([this](UBFBuildingPlacementData* P) { Heard("OnDuplicateBuilding", {P}); });
		Menu->OnDuplicateDesignOption.BindLambda([this](UBFTopLevelDesignOptionData* D) { Heard("OnDuplicateDesignOption", {D}); });
		Menu->OnRenameLevel.BindLambda([this](UBFLevelData* L, const FText& N) { Heard("OnRenameLevel", {L}, N.ToString()); });
		Menu->OnRenameBuilding.BindLambda([this](UBFBuildingPlacementData* P, const FText& N) { Heard("OnRenameBuilding", {P}, N.ToString()); });
		Menu->OnRenameDesignOption.BindLambda([this](UBFTopLevelDesignOptionData* D, const FText& N) { Heard("OnRenameDesignOption", {D}, N.ToString()); });
		Menu->OnCreateAndAssignNewKeyPlan.BindLambda([this](UBFLevelData* L) { Heard("OnCreateAndAssignNewKeyPlan", {L}); });
		Menu->OnAssignKeyPlan.BindLambda([this](UBFLevelData* L, UBFKeyPlanData* K) { Heard("OnAssignKeyPlan", {L, K}); });
		Menu->OnAddLevelAbove.BindLambda([this](UBFLevelData* L) { Heard("OnAddLevelAbove", {L}); });
		Menu->OnAddLevelBelow.BindLambda([this](UBFLevelData* L) { Heard("OnAddLevelBelow", {L}); });
		Menu->OnMoveLevelUp.BindLambda([this](UBFLevelData* L) { Heard("OnMoveLevelUp", {L}); });
		Menu->OnMoveLevelDown.BindLambda([this](UBFLevelData* L) { Heard("OnMoveLevelDown", {L}); });
	}

	FBFContextMenuController* Menu = nullptr;
	std::map<const UBFBaseDataObject*, std::string> Labels;
	std::vector<std::string> Runs;
	std::vector<std::string> Traces;
};
}

TEST_F(PageContextMenu, EachActionRunsTheDelegateOfItsObjectsClassWhenBound)
{
	using FSlotOf = void (*)(FBFContextMenuController&);
	// Changes nothing, so the case runs with every delegate bound. Like the other lambdas in the
	// table it captures nothing, which is what allows it to become a plain function pointer.
	const FSlotOf Bound = [](FBFContextMenuController&) {};
	const struct
	{
		const char* Event;
		const UBFBaseDataObject* Object;
		// Begins with a comma when not empty, because it is pasted in right after the "Guid"
		// field.
		std::string Extra; // further fields of the event's object
		FSlotOf Prepare;   // what the case unbinds
		const char* Run;   // the delegate and its arguments; empty for none
		// Tells an ignored action from a refused one. An unbound delegate, an unknown action or an
		// object of a class the action does not suit succeeds with nothing run. Applying a key
		// plan is stricter: it fails without a key plan or on an object that is not a level.
		bool bSucceeds;
	} Cases[] = {
		{"ACTION_DELETE", Small.Levels[0], "", Bound, "OnDeleteObject level", true},
		{"action_delete", Small.Wall, "", Bound, "OnDeleteObject wall", true},
		{"action_delete", Small.Levels[0], "", [](FBFContextMenuController& M) { M.OnDeleteObject.Unbind(); }, "", true},
		{"action_isolate", Small.Levels[0], "", Bound, "OnFocusLevel level none", true},
		{"action_isolate", Small.Levels[0], ",\"SecondaryGuid\":\"" + GuidOf(Small.Placement) + "\"", Bound, "OnFocusLevel level placement", true},
		{"action_isolate", Small.Placement, "", Bound, "OnFocusBuilding placement", true},
		{"action_isolate", Small.Option, "", Bound, "OnFocusDesignOption option", true},
		{"action_isolate", Small.Wall, "", Bound, "", true},
		{"action_isolate", Small.Levels[0], "", [](FBFContextMenuController& M) { M.OnFocusLevel.Unbind(); }, "", true},
		{"action_rename", Small.Levels[0], ",\"name\":\"Roof\"", Bound, "OnRenameLevel level 'Roof'", true},
		{"action_rename", Small.Levels[0], "", Bound, "OnRenameLevel level ''", true},
		{"action_rename", Small.Placement, ",\"name\":\"Tower\"", Bound, "OnRenameBuilding placement 'Tower'", true},
		{"action_rename", Small.Option, ",\"name\":\"B\"", Bound, "OnRenameDesignOption option 'B'", true},
		{"action_addabove", Small.Levels[0], "", Bound, "OnAddLevelAbove level", true},
		{"action_addbelow", Small.Levels[0], "", Bound, "OnAddLevelBelow level", true},
		{"action_moveup", Small.Levels[0], "", Bound, "OnMoveLevelUp level", true},
		{"action_movedown", Small.Levels[0], "", Bound, "OnMoveLevelDown level", true},
		{"action_newkeyplan", Small.Levels[0], "", Bound, "OnCreateAndAssignNewKeyPlan level", true},
		{"action_addabove", Small.Placement, "", Bound, "", true},
		{"action_applykeyplan", Small.Levels[0], ",\"SecondaryGuid\":\"" + GuidOf(Small.KeyPlan) + "\"", Bound, "OnAssignKeyPlan level keyplan", true},
		{"action_applykeyplan", Small.Levels[0], "", Bound, "", false},
		{"action_applykeyplan", Small.Placement, ",\"SecondaryGuid\":\"" + GuidOf(Small.KeyPlan) + "\"", Bound, "", false},
		{"action_applykeyplan", Small.Levels[0], ",\"SecondaryGuid\":\"" + GuidOf(Small.KeyPlan) + "\"",
			[](FBFContextMenuController& M) { M.OnAssignKeyPlan.Unbind(); }, "", true},
		{"action_duplicatedesignoption", Small.Option, "", Bound, "OnDuplicateDesignOption option", true},
		{"action_duplicatebuilding", Small.Placement, "", Bound, "OnDuplicateBuilding placement", true},
		{"action_duplicatebuilding", Small.Option, "", Bound, "", true},
		{"action_explode", Small.Levels[0], "", Bound, "", true},
	};
	for (const auto& Case : Cases)
	{
		const std::string Label = std::string(Case.Event) + " on " + Labels.at(Case.Object) + Case.Extra;
		// Gives the thread a context for the length of one case. Without it CurrentEventName would
		// have nothing to read and the trace check below would fail.
		FBFEventContext Context("Page event");
		BindAll();
		// Has to follow BindAll, which would otherwise bind the delegate again that the case has
		// just unbound.
		Case.Prepare(*Menu);
		Runs.clear();
		Traces.clear();
		// For the rename to "Roof" this gives {"Guid":"...","name":"Roof"}, where the guid is that
		// of the level.
		const std::string Data = "{\"Guid\":\"" + GuidOf(Case.Object) + "\"" + Case.Extra + "}";
		EXPECT_EQ(Event("bfcontextmenucontroller", Case.Event, Data),
			Case.bSucceeds ? FBFBindingCallbackResponse::SucceededEmpty() : FBFBindingCallbackResponse::Failed())
			<< Label;
		// An empty Run means an empty list, not a list holding one empty string. Comparing whole
		// lists also catches a second delegate running for the same action.
		EXPECT_EQ(Runs, std::string(Case.Run).empty() ? std::vector<std::string>() : std::vector<std::string>{Case.Run}) << Label;
		EXPECT_EQ(Traces, std::string(Case.Run).empty() ? std::vector<std::string>() : std::vector<std::string>{"traced"}) << Label;
	}
	// The text reaches the controller as a valid string argument, but it does not parse as a JSON
	// object, so the event fails before any delegate is chosen.
	EXPECT_EQ(Event("bfcontextmenucontroller", "action_delete", "not an object"), FBFBindingCallbackResponse::Failed());
	// The context menu has no list of objects to offer, so this request is refused.
	EXPECT_EQ(GetAll("bfcontextmenucontroller"), FBFBindingCallbackResponse::Failed());
}

TEST_F(PageContextMenu, DeletingALevelTellsTheControllersThatListLevels)
{
	auto* Levels = PageController<FBFLevelController>("bflevelcontroller");
	auto* Buildings = PageController<FBFBuildingController>("bfbuildingcontroller");
	// The delegate takes the object down, as a deletion does; its class is known from before.
	Menu->OnDeleteObject.BindLambda([](UBFBaseDataObject* Object) { Object->MarkAsGarbage(); });
	// A fresh registered level, so the page's guid can be resolved to it and the small project's
	// own level stays intact.
	UBFLevelData* Doomed = MakeRegistered<UBFLevelData>(Project());
	// The counts are taken just before the event, because building the project and showing the
	// screen may already have left updates pending.
	const int32 LevelUpdates = Levels->GetPendingDebouncedUpdates();
	const int32 BuildingUpdates = Buildings->GetPendingDebouncedUpdates();
	EXPECT_EQ(Event("bfcontextmenucontroller", "action_delete", "{\"Guid\":\"" + GuidOf(Doomed) + "\"}"), FBFBindingCallbackResponse::SucceededEmpty());
	// Exactly one more for each controller. The delegate has marked the level as garbage by then,
	// so the class to notify about must have been read before the delegate ran.
	EXPECT_EQ(Levels->GetPendingDebouncedUpdates(), LevelUpdates + 1);
	EXPECT_EQ(Buildings->GetPendingDebouncedUpdates(), BuildingUpdates + 1);
}
