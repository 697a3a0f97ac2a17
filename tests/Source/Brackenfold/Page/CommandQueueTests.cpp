// The commands waiting for the page: plain and deduplicated queuing, the one notification script a
// tick, the pull's exact JSON and the debounced "update".
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

namespace
{
// Carries no commands. It only tells the page to come and pull them, and it tests for the function
// first because the page may not have defined it yet.
constexpr const char* FlushScript =
	"if(window.ue && window.ue.bflevelcontroller.flushcommandqueue) {window.ue.bflevelcontroller.flushcommandqueue()}";

class PageCommands : public FBFPageTestFixture
{
protected:
	// Controller is a plain pointer into the wrapper's shared one, so it is good only as long as
	// Screen keeps that wrapper.
	PageCommands()
	{
		Screen = ShowMainScreen();
		Controller = Screen->LevelController->Controller.get();
	}

	// Without a key the data stays an empty object, which is written as {} in the pulled JSON.
	FBFBindingCommand Command(const char* Signature, const char* Key = nullptr, double Value = 0.0) const
	{
		FBFBindingCommand Made(Signature);
		if (Key != nullptr)
		{
			Made.Data->SetNumberField(Key, Value);
		}
		return Made;
	}

	// Pulling also empties the queue, so every call changes what the next one returns.
	std::string Pull() const { return Page->Request("bflevelcontroller", "RequestFlushCommandQueue", "[]").Object; }

	UBFMainScreenUI* Screen = nullptr;
	UBFBindingsController* Controller = nullptr;
};
}

TEST_F(PageCommands, CommandsOfOneTickMakeOneScriptOnTheNextAndOnePull)
{
	Controller->QueueCommand(Command("update"));
	Controller->QueueCommand(Command("message", "a", 1));
	Controller->QueueCommand(Command("show_radial"));
	// Queuing alone runs no script. The notification waits for the tick, which lets three commands
	// share one.
	EXPECT_TRUE(Page->Scripts.empty());
	Tick();
	EXPECT_EQ(Page->Scripts, std::vector<std::string>{FlushScript});
	Tick();
	// The commands have not been pulled yet, but the page has been told once and is not told
	// again.
	EXPECT_EQ(Page->Scripts.size(), 1u) << "nothing new was queued";
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}},{"Signature":"message","Data":{"a":1}},{"Signature":"show_radial","Data":{}}]})");
	EXPECT_EQ(Pull(), R"({"Commands":[]})");
}

TEST_F(PageCommands, DeduplicatedCommandsKeepTheFirstOfASignatureUntilThePull)
{
	const struct
	{
		const char* What;
		std::vector<std::pair<FBFBindingCommand, bool>> Queued; // the command, deduplicated or not
		const char* Pulled;
	} Cases[] = {
		{"letter case is ignored", {{Command("update"), true}, {Command("Update"), true}}, R"({"Commands":[{"Signature":"update","Data":{}}]})"},
		{"the first message stays", {{Command("message", "n", 1), true}, {Command("message", "n", 2), true}},
			R"({"Commands":[{"Signature":"message","Data":{"n":1}}]})"},
		{"plain queuing keeps both and leaves the set alone", {{Command("update"), false}, {Command("update"), false}, {Command("update"), true}},
			R"({"Commands":[{"Signature":"update","Data":{}},{"Signature":"update","Data":{}},{"Signature":"update","Data":{}}]})"},
	};
	// The cases share one controller. The pull at the end of each empties the queue and the set of
	// known signatures, so the next case starts fresh.
	for (const auto& Case : Cases)
	{
		for (const auto& [Queued, bUnique] : Case.Queued)
		{
			// Only the deduplicated call records a signature. In the last case two plain updates
			// leave no record, so the third, deduplicated one is still accepted and three come
			// out.
			bUnique ? Controller->QueueUniqueCommand(Queued) : Controller->QueueCommand(Queued);
		}
		EXPECT_EQ(Pull(), Case.Pulled) << Case.What;
	}

	Controller->SendUpdate();
	Controller->SendUpdate();
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}}]})");
	Controller->SendUpdate();
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}}]})") << "a pull empties the set";
}

TEST_F(PageCommands, AControllerWithoutAWrapperReportsAndKeepsItsCommand)
{
	// Without a wrapper there is no page to notify. The command is queued all the same, one
	// assertion is reported and no flush is marked as pending.
	FBFLevelController Orphan(nullptr, "bforphan");
	Orphan.QueueCommand(Command("update"));
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_TRUE(Reports[0].ends_with(":Assertion Failed")) << Reports[0];
	EXPECT_FALSE(Orphan.IsFlushPending());
	EXPECT_EQ(Orphan.FlushCommandQueue().Object, R"({"Commands":[{"Signature":"update","Data":{}}]})");
	EXPECT_EQ(Orphan.GetProjectData(), nullptr);
}

TEST_F(PageCommands, TheDebouncedUpdateWaitsForTheUserToBeIdle)
{
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	ASSERT_NE(Tracker, nullptr);
	// Requests are only counted here. However many there are, they end in a single command once
	// the user has been idle long enough.
	for (int32 Request = 0; Request < 10; ++Request)
	{
		Controller->QueueDebouncedUpdate();
	}
	// Active every frame: nothing goes to the page.
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		// Marking activity before each tick starts the idle time afresh, so the delay is not
		// reached in any of the five frames.
		Tracker->MarkActivity();
		Tick();
	}
	EXPECT_EQ(Controller->NumQueuedCommands(), 0u);
	EXPECT_TRUE(Page->Scripts.empty());

	// Idle, but not long enough.
	const int32 DelayMs = CVarBindingsControllerInactivityBeforeDeboundedUpdateMs.GetValueOnGameThread();
	// The idle times below are computed from this default: 150 ms must be too short and 201 ms
	// long enough.
	ASSERT_EQ(DelayMs, 200);
	Tracker->SetTimeSinceLastActivity(FTimespan::FromMilliseconds(DelayMs - 50));
	Tick();
	EXPECT_EQ(Controller->NumQueuedCommands(), 0u);

	Tracker->SetTimeSinceLastActivity(FTimespan::FromMilliseconds(DelayMs + 1));
	Tick();
	// The count drops to zero in the tick that turns the requests into a command. The script is
	// checked one tick later.
	EXPECT_EQ(Controller->GetPendingDebouncedUpdates(), 0);
	Tick();
	EXPECT_EQ(Page->Scripts, std::vector<std::string>{FlushScript});
	EXPECT_EQ(Pull(), R"({"Commands":[{"Signature":"update","Data":{}}]})") << "one update for ten requests";
	Tick();
	EXPECT_EQ(Pull(), R"({"Commands":[]})");
}

TEST_F(PageCommands, AReplacedProjectQueuesADebouncedUpdate)
{
	Screen->BindControllerDataEvents();
	Screen->BindControllerDataEvents();
	Owner()->CreateDefaultProject();
	// The project is replaced once. Had the second bind added a handler beside the first, the
	// count would be 2.
	EXPECT_EQ(Controller->GetPendingDebouncedUpdates(), 1) << "binding again replaced the handler";
}
