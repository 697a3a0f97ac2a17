// The browser view over a real page: objects bound into window.ue and their calls answered by the
// reflected functions, malformed calls rejected with a reason, the page held to its origin (calls
// from a framed page of another origin refused, a navigation away stopped, pop-ups never opened),
// the focused node reported, and an inert view without a browser.
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/GameThread.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

class UTestCalculator : public UObject
{
	DECLARE_CLASS(UTestCalculator, UObject)

public:
	int32 Add(int32 A, int32 B)
	{
		++Calls;
		return A + B;
	}
	std::string Greet(const std::string& Name) { return "hello " + Name; }

	int32 Calls = 0;
};

IMPLEMENT_CLASS(UTestCalculator, "/Script/PlatformTests")
{
	Class.Function("Add", &ThisClass::Add, {"A", "B"});
	Class.Function("Greet", &ThisClass::Greet, {"Name"});
}

namespace
{
	using namespace std::chrono_literals;

	constexpr auto Patience = 60s;

	const std::filesystem::path PageRoot = std::filesystem::path(BF_SOURCE_DIR) / "tests/Platform/Browser/Page";

	class WebBrowserViewTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(Server.IsListening() && Foreign.IsListening());
			Calculator = NewObject<UTestCalculator>();
			Calculator->AddToRoot();
			Browser = FWebBrowserSingleton::Create();
			ASSERT_TRUE(Browser->EnsureStarted());
		}

		void TearDown() override
		{
			View.reset();
			Browser->Shutdown();
			ProcessGameThreadTasks();
			Calculator->RemoveFromRoot();
		}

		// A view bound to the calculator with the page loaded.
		void OpenView(SWebBrowserView::FArguments Args = {})
		{
			Args.OnLoadCompleted.BindLambda([this] { ++Loads; });
			View = SWebBrowserView::Create(std::move(Args), Browser);
			View->BindUObject("calc", Calculator, true);
			View->LoadURL(Server.Url("view.html"));
			ASSERT_TRUE(Browser->PumpUntil([&] { return Loads > 0; }, Patience));
		}

		FBrowserEvaluation Evaluate(const std::string& Expression)
		{
			auto Result = std::make_shared<std::optional<FBrowserEvaluation>>();
			View->GetBrowserWindow()->Evaluate(Expression, [Result](const FBrowserEvaluation& Answer) { *Result = Answer; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Result->has_value(); }, Patience)) << Expression;
			return Result->value_or(FBrowserEvaluation{});
		}

		// The settled value of a page call, "resolved: <JSON>" or "rejected: <reason>".
		std::string Settled(const std::string& Call)
		{
			const FBrowserEvaluation Result = Evaluate("(" + Call + ").then(v => 'resolved: ' + JSON.stringify(v), e => 'rejected: ' + e.message)");
			return Result.bSuccess && Result.Value ? Result.Value->AsString() : "<" + Result.Error + ">";
		}

		FLocalPageServer Server{PageRoot};
		FLocalPageServer Foreign{PageRoot};
		std::shared_ptr<FWebBrowserSingleton> Browser;
		std::shared_ptr<SWebBrowserView> View;
		UTestCalculator* Calculator = nullptr;
		int32 Loads = 0;
	};

	TEST_F(WebBrowserViewTest, BoundObjectsAnswerThePageAndMalformedCallsAreRejected)
	{
		OpenView();
		EXPECT_EQ(View->GetUrl(), Server.Url("view.html"));
		EXPECT_EQ(View->GetBoundNames(), std::vector<std::string>{"calc"});

		// Late binds reach the current document.
		UTestCalculator* Late = NewObject<UTestCalculator>();
		Late->AddToRoot();
		View->BindUObject("late", Late, false);

		const std::string Channel = std::string("window.") + SWebBrowserView::ChannelName;
		struct FCase
		{
			const char* Name;
			std::string Call;
			const char* Expected;
		};
		const FCase Cases[] = {
			{"positional arguments", "window.ue.calc.add(40, 2)", "resolved: 42"},
			{"a text", "window.ue.calc.greet('page')", "resolved: \"hello page\""},
			{"a late bind", "window.ue.late.add(1, 1)", "resolved: 2"},
			{"a wrong argument count", "window.ue.calc.add(1)", "rejected: Add takes 2 arguments, not 1"},
			{"an argument of the wrong kind", "window.ue.calc.add('x', 1)", nullptr},
			{"an unknown function",
				"new Promise((resolve, reject) => { const id = window.__bfBindingHost.next++;"
				" window.__bfBindingHost.pending.set(id, {resolve, reject});"
				" " + Channel + "(JSON.stringify({call: id, object: 'calc', function: 'Nothing', args: []})); })",
				"rejected: TestCalculator has no function Nothing"},
			{"an unbound name",
				"new Promise((resolve, reject) => { const id = window.__bfBindingHost.next++;"
				" window.__bfBindingHost.pending.set(id, {resolve, reject});"
				" " + Channel + "(JSON.stringify({call: id, object: 'nobody', function: 'Add', args: [1, 2]})); })",
				"rejected: nothing is bound as nobody"},
			{"arguments that are not an array",
				"new Promise((resolve, reject) => { const id = window.__bfBindingHost.next++;"
				" window.__bfBindingHost.pending.set(id, {resolve, reject});"
				" " + Channel + "(JSON.stringify({call: id, object: 'calc', function: 'Add', args: 3})); })",
				"rejected: a call names its object and function as texts and passes its arguments as an array"},
		};
		for (const FCase& Case : Cases)
		{
			const std::string Answer = Settled(Case.Call);
			if (Case.Expected)
			{
				EXPECT_EQ(Answer, Case.Expected) << Case.Name;
			}
			else
			{
				EXPECT_EQ(Answer.rfind("rejected: ", 0), 0u) << Case.Name << ": " << Answer;
			}
		}
		EXPECT_EQ(Calculator->Calls, 1) << "rejected calls call nothing";

		// Texts that are no call at all are dropped, and the page goes on working.
		testing::internal::CaptureStderr();
		EXPECT_TRUE(Evaluate(Channel + "('not json'), " + Channel + "('{\"object\":\"calc\"}'), true").bSuccess);
		EXPECT_EQ(Settled("window.ue.calc.add(2, 2)"), "resolved: 4");
		const std::string Printed = testing::internal::GetCapturedStderr();
		EXPECT_NE(Printed.find("not a JSON object"), std::string::npos) << Printed;
		EXPECT_NE(Printed.find("without a call number"), std::string::npos) << Printed;

		View->UnbindUObject("late", Late, false);
		EXPECT_EQ(Settled("window.ue.late.add(1, 1)"), "rejected: nothing is bound as late");
		Late->RemoveFromRoot();
	}

	TEST_F(WebBrowserViewTest, ThePageIsHeldToItsOrigin)
	{
		int32 BlockedPopups = 0;
		std::vector<std::pair<std::string, std::string>> Popups;
		SWebBrowserView::FArguments Args;
		Args.OnBeforePopup.BindLambda([&](const std::string& Url, const std::string& FrameName) {
			Popups.emplace_back(Url, FrameName);
			++BlockedPopups;
			return true;
		});
		OpenView(std::move(Args));
		size_t PopupTargets = 0;
		auto Opened = std::make_shared<std::set<std::string>>();
		auto ClosedTargets = std::make_shared<std::set<std::string>>();
		const int32 Listener = Browser->AddEventListener([&, Opened, ClosedTargets](const std::string& Method,
															 const std::shared_ptr<FJsonObject>& Params, const std::string&) {
			std::shared_ptr<FJsonObject> Info;
			std::string Opener;
			if (Method == "Target.targetCreated" && Params->TryGetObjectField("targetInfo", Info) && Info->TryGetStringField("openerId", Opener)
				&& Opener == View->GetBrowserWindow()->GetTargetId())
			{
				Opened->insert(Info->GetStringField("targetId"));
				PopupTargets = Opened->size();
			}
			if (Method == "Target.targetDestroyed" && Opened->count(Params->GetStringField("targetId")))
			{
				ClosedTargets->insert(Params->GetStringField("targetId"));
			}
		});

		// A framed page of another origin finds window.ue, but its call is refused and calls nothing.
		testing::internal::CaptureStderr();
		ASSERT_TRUE(Evaluate("const frame = document.createElement('iframe'); frame.src = '" + Foreign.Url("foreign.html")
							 + "'; document.body.appendChild(frame); true")
						.bSuccess);
		const bool bRefused = Browser->PumpUntil([&] { return View->GetRefusedCallCount() > 0; }, Patience);
		const std::string Printed = testing::internal::GetCapturedStderr();
		ASSERT_TRUE(bRefused);
		EXPECT_EQ(Calculator->Calls, 0);
		EXPECT_NE(Printed.find("refused a call from " + Foreign.Url("").substr(0, Foreign.Url("").size() - 1)), std::string::npos) << Printed;

		// The main frame may not leave; the page stays and keeps working.
		const std::string Away = Foreign.Url("index.html");
		testing::internal::CaptureStderr();
		ASSERT_TRUE(Evaluate("location.href = '" + Away + "'; true").bSuccess);
		const bool bStopped = Browser->PumpUntil([&] { return !View->GetStoppedNavigations().empty(); }, Patience);
		testing::internal::GetCapturedStderr();
		ASSERT_TRUE(bStopped);
		EXPECT_EQ(View->GetStoppedNavigations().front(), Away);
		EXPECT_EQ(Settled("window.ue.calc.add(3, 4)"), "resolved: 7");
		EXPECT_EQ(View->GetUrl(), Server.Url("view.html"));

		// A pop-up goes to the handler and the browser's new page is closed at once.
		ASSERT_TRUE(Evaluate("window.open('" + Foreign.Url("index.html") + "', 'side', 'width=300,height=200'); true").bSuccess);
		ASSERT_TRUE(Browser->PumpUntil([&] { return BlockedPopups > 0; }, Patience));
		EXPECT_EQ(Popups.front(), std::make_pair(Foreign.Url("index.html"), std::string("side")));
		// The browser's page for it is gone again: every target opened by the page is destroyed.
		EXPECT_TRUE(Browser->PumpUntil([&] { return PopupTargets > 0 && PopupTargets == ClosedTargets->size(); }, Patience))
			<< PopupTargets << " opened, " << ClosedTargets->size() << " closed";
		Browser->RemoveEventListener(Listener);
	}

	TEST_F(WebBrowserViewTest, TheFocusedNodeIsReported)
	{
		OpenView();
		std::vector<std::string> Reports;
		View->SetOnFocusedNodeChanged([&](const FJsonValueArrayType& Arguments) {
			std::string Text;
			FJsonSerializer::Serialize(Arguments, Text);
			Reports.push_back(Text);
		});
		View->SetViewSize(FIntPoint(400, 200), 2.0f);
		// Device pixels: (40, 40) is the field's (20, 20).
		View->SendMouseEvent(EBrowserMouseEventType::Pressed, FVector2D(40, 40), EBrowserMouseButton::Left, 1);
		View->SendMouseEvent(EBrowserMouseEventType::Released, FVector2D(40, 40), EBrowserMouseButton::Left, 1);
		ASSERT_TRUE(Browser->PumpUntil([&] { return !Reports.empty(); }, Patience));
		EXPECT_EQ(Reports.back(), R"(["element","input",true,"query",10,10,100,20])");

		ASSERT_TRUE(Evaluate("document.activeElement.blur(), true").bSuccess);
		ASSERT_TRUE(Browser->PumpUntil([&] { return Reports.size() >= 2; }, Patience));
		EXPECT_EQ(Reports.back(), R"(["none"])");
	}

	TEST(WebBrowserViewWithoutBrowser, IsInert)
	{
		UTestCalculator* Calculator = NewObject<UTestCalculator>();
		for (std::shared_ptr<FWebBrowserSingleton> Browser : {std::shared_ptr<FWebBrowserSingleton>(),
				 FWebBrowserSingleton::Create(FWebBrowserSettings{"bf-no-such-browser", 300ms, 200ms})})
		{
			testing::internal::CaptureStderr();
			SWebBrowserView::FArguments Args;
			Args.InitialURL = "http://127.0.0.1:1/";
			std::shared_ptr<SWebBrowserView> View = SWebBrowserView::Create(std::move(Args), Browser);
			testing::internal::GetCapturedStderr();
			View->BindUObject("calc", Calculator, true);
			View->ExecuteJavascript("1");
			View->SendMouseEvent(EBrowserMouseEventType::Moved, FVector2D(1, 1), EBrowserMouseButton::None, 0);
			View->CaptureFrameNow();
			ProcessGameThreadTasks();
			EXPECT_FALSE(View->HasBrowserWindow());
			EXPECT_TRUE(View->GetBoundNames().empty());
			EXPECT_EQ(View->GetUrl(), "");
			EXPECT_EQ(View->GetTexture(), nullptr);
		}
	}
} // namespace
