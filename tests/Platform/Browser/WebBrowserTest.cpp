// The headless browser over its DevTools pipe: start, a page served on 127.0.0.1, navigation,
// evaluation, shut-down, and the runs without a usable browser.
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Tasks/GameThread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <array>
#include <functional>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace
{
	using namespace std::chrono_literals;

	// Waits are generous: a loaded machine may be slow, and a passing run never waits them out.
	constexpr auto Patience = 60s;

	const std::filesystem::path PageRoot = std::filesystem::path(BF_SOURCE_DIR) / "tests/Platform/Browser/Page";

	bool ProcessExists(int Pid) { return Pid > 0 && (kill(Pid, 0) == 0 || errno != ESRCH); }

	// A stand-in for the browser written as a shell script, in a folder any account may read (the
	// child runs as "nobody" when the tests run as root).
	class FFakeBrowser
	{
	public:
		explicit FFakeBrowser(const std::string& Body)
		{
			std::string Template = (std::filesystem::temp_directory_path() / "bf-fake-browser-XXXXXX").string();
			Dir = mkdtemp(Template.data());
			chmod(Dir.c_str(), 0755);
			Path = Dir / "fake-browser";
			std::ofstream(Path) << "#!/bin/sh\n" << Body << "\n";
			chmod(Path.c_str(), 0755);
		}
		~FFakeBrowser() { std::filesystem::remove_all(Dir); }

		std::filesystem::path Dir;
		std::filesystem::path Path;
	};

	// Sends a message that is not JSON (which is skipped), answers the first command as a browser
	// would, then ignores everything, Browser.close included.
	const char* AnswersOnceThenHangs = R"(printf 'not json\000{"id":1,"result":{"product":"FakeBrowser/1"}}\000' >&4
exec sleep 600)";

	class WebBrowserTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			Window.reset();
			if (Browser)
			{
				Browser->Shutdown();
			}
			ProcessGameThreadTasks();
		}

		std::shared_ptr<FBrowserWindow> OpenWindow()
		{
			auto Ready = std::make_shared<std::pair<std::optional<bool>, std::string>>();
			auto Opened = FBrowserWindow::Create(Browser, [Ready](bool bOk, const std::string& Reason) { *Ready = {bOk, Reason}; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Ready->first.has_value(); }, Patience));
			EXPECT_TRUE(Ready->first.value_or(false)) << Ready->second;
			return Opened;
		}

		FDevToolsReply Navigate(const std::string& Url)
		{
			// Held by the callback too, so that an answer after a timed-out wait lands somewhere valid.
			auto Reply = std::make_shared<std::optional<FDevToolsReply>>();
			Window->Navigate(Url, [Reply](const FDevToolsReply& Answer) { *Reply = Answer; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Reply->has_value(); }, Patience));
			return Reply->value_or(FDevToolsReply{});
		}

		FBrowserEvaluation Evaluate(const std::string& Expression)
		{
			auto Result = std::make_shared<std::optional<FBrowserEvaluation>>();
			Window->Evaluate(Expression, [Result](const FBrowserEvaluation& Answer) { *Result = Answer; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Result->has_value(); }, Patience)) << Expression;
			return Result->value_or(FBrowserEvaluation{});
		}

		// Sends a command through Send and waits for its reply.
		FDevToolsReply Await(const std::function<void(FDevToolsReplyFunction)>& Send)
		{
			auto Reply = std::make_shared<std::optional<FDevToolsReply>>();
			Send([Reply](const FDevToolsReply& Answer) { *Reply = Answer; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Reply->has_value(); }, Patience));
			return Reply->value_or(FDevToolsReply{});
		}

		FBrowserFrame Capture()
		{
			auto Frame = std::make_shared<std::optional<FBrowserFrame>>();
			Window->CaptureFrame([Frame](const FBrowserFrame& Answer) { *Frame = Answer; });
			EXPECT_TRUE(Browser->PumpUntil([&] { return Frame->has_value(); }, Patience));
			return Frame->value_or(FBrowserFrame{});
		}

		// Opens the frame test page at the given size and scale, on a transparent background.
		void OpenFramePage(const FLocalPageServer& Server, int32 Width, int32 Height, double Scale)
		{
			Browser = FWebBrowserSingleton::Create();
			ASSERT_TRUE(Browser->EnsureStarted());
			Window = OpenWindow();
			ASSERT_TRUE(Await([&](FDevToolsReplyFunction Done) { Window->SetDeviceMetrics(Width, Height, Scale, Done); }).bSuccess);
			ASSERT_TRUE(Await([&](FDevToolsReplyFunction Done) { Window->SetTransparentBackground(Done); }).bSuccess);
			const std::string Url = Server.Url("frame.html");
			ASSERT_TRUE(Navigate(Url).bSuccess);
			ASSERT_TRUE(Browser->PumpUntil([&] { return Window->GetUrl() == Url && Window->IsLoaded(); }, Patience));
		}

		std::string Received()
		{
			// Wheel events reach the page a frame later than their reply.
			const FBrowserEvaluation Result =
				Evaluate("new Promise(done => requestAnimationFrame(() => setTimeout(() => done(received.join('|')), 0)))");
			return Result.bSuccess && Result.Value ? Result.Value->AsString() : "<" + Result.Error + ">";
		}

		std::shared_ptr<FWebBrowserSingleton> Browser;
		std::shared_ptr<FBrowserWindow> Window;
	};

	// Blue, green, red, alpha of the frame's pixel.
	std::array<uint8, 4> PixelAt(const FImage& Image, int32 X, int32 Y)
	{
		const uint8* Pixel = &Image.RawData[(static_cast<SIZE_T>(Y) * Image.SizeX + X) * FImage::BytesPerPixel];
		return {Pixel[0], Pixel[1], Pixel[2], Pixel[3]};
	}

	TEST_F(WebBrowserTest, HostsAServedPageAndEvaluatesScripts)
	{
		FLocalPageServer Server(PageRoot);
		ASSERT_TRUE(Server.IsListening());
		Browser = FWebBrowserSingleton::Create();
		ASSERT_TRUE(Browser->EnsureStarted());
		ASSERT_TRUE(Browser->PumpUntil([&] { return !Browser->GetProduct().empty(); }, Patience));
		EXPECT_EQ(Browser->GetProduct().rfind("HeadlessChrome/", 0), 0u) << Browser->GetProduct();

		Window = OpenWindow();
		ASSERT_TRUE(Window->IsReady());
		const std::string Url = Server.Url("index.html");
		const FDevToolsReply Navigated = Navigate(Url);
		ASSERT_TRUE(Navigated.bSuccess) << Navigated.Error;
		// A late load event of the blank page may come first; the served page's own navigation resets it.
		ASSERT_TRUE(Browser->PumpUntil([&] { return Window->GetUrl() == Url && Window->IsLoaded(); }, Patience)) << Window->GetUrl();

		struct FCase
		{
			const char* Expression;
			const char* Expected;
		};
		const FCase Cases[] = {
			{"document.getElementById('greeting').textContent", "\"ready\""},
			{"addNumbers(40, 2)", "42"},
			{"new Promise(resolve => setTimeout(() => resolve(location.host), 10))", nullptr},
		};
		for (const FCase& Case : Cases)
		{
			const FBrowserEvaluation Result = Evaluate(Case.Expression);
			ASSERT_TRUE(Result.bSuccess) << Case.Expression << ": " << Result.Error;
			ASSERT_TRUE(Result.Value) << Case.Expression;
			if (Case.Expected)
			{
				const std::string Text =
					Result.Value->GetType() == EJson::String ? "\"" + Result.Value->AsString() + "\"" : Result.Value->AsString();
				EXPECT_EQ(Text, Case.Expected) << Case.Expression;
			}
			else
			{
				EXPECT_EQ("http://" + Result.Value->AsString() + "/index.html", Url) << Case.Expression;
			}
		}

		const FBrowserEvaluation Thrown = Evaluate("throw new Error('boom')");
		EXPECT_FALSE(Thrown.bSuccess);
		EXPECT_NE(Thrown.Error.find("boom"), std::string::npos) << Thrown.Error;
	}

	TEST_F(WebBrowserTest, BindingCallsArriveWithTheirOriginAndNewDocumentScriptsRunFirst)
	{
		FLocalPageServer Server(PageRoot);
		ASSERT_TRUE(Server.IsListening());
		Browser = FWebBrowserSingleton::Create();
		ASSERT_TRUE(Browser->EnsureStarted());
		Window = OpenWindow();

		auto Calls = std::make_shared<std::vector<std::pair<std::string, std::string>>>();
		int32 Answered = 0;
		Window->AddBinding(
			"bfChannel", [Calls](const std::string& Payload, const std::string& Origin, int64) { Calls->emplace_back(Payload, Origin); },
			[&](const FDevToolsReply& Reply) { Answered += Reply.bSuccess ? 1 : 100; });
		Window->AddScriptOnNewDocument(
			"window.bootstrapped = typeof bfChannel;", [&](const FDevToolsReply& Reply) { Answered += Reply.bSuccess ? 1 : 100; });
		ASSERT_TRUE(Browser->PumpUntil([&] { return Answered >= 2; }, Patience));
		ASSERT_EQ(Answered, 2);

		const std::string Url = Server.Url("index.html");
		ASSERT_TRUE(Navigate(Url).bSuccess);
		ASSERT_TRUE(Browser->PumpUntil([&] { return Window->GetUrl() == Url && Window->IsLoaded(); }, Patience));

		const FBrowserEvaluation Bootstrapped = Evaluate("window.bootstrapped");
		ASSERT_TRUE(Bootstrapped.bSuccess && Bootstrapped.Value) << Bootstrapped.Error;
		EXPECT_EQ(Bootstrapped.Value->AsString(), "function") << "the binding exists before the document's scripts run";

		ASSERT_TRUE(Evaluate("bfChannel('{\"hello\":1}')").bSuccess);
		ASSERT_TRUE(Browser->PumpUntil([&] { return !Calls->empty(); }, Patience));
		EXPECT_EQ(Calls->front().first, "{\"hello\":1}");
		EXPECT_EQ(Calls->front().second, Url.substr(0, Url.size() - std::string("/index.html").size()));
	}

	TEST_F(WebBrowserTest, ANavigationThatCannotReachItsUrlFailsWithTheReason)
	{
		Browser = FWebBrowserSingleton::Create();
		ASSERT_TRUE(Browser->EnsureStarted());
		Window = OpenWindow();
		// A port nobody listens on: the one a closed server had.
		std::string DeadUrl;
		{
			FLocalPageServer Closed(PageRoot);
			DeadUrl = Closed.Url("index.html");
		}
		const FDevToolsReply Reply = Navigate(DeadUrl);
		EXPECT_FALSE(Reply.bSuccess);
		EXPECT_NE(Reply.Error.find("ERR_"), std::string::npos) << Reply.Error;
	}

	TEST_F(WebBrowserTest, ShutDownClosesTheBrowserReapsItAndRemovesItsProfile)
	{
		Browser = FWebBrowserSingleton::Create();
		ASSERT_TRUE(Browser->EnsureStarted());
		const int Pid = Browser->GetBrowserPid();
		const std::filesystem::path Profile = Browser->GetUserDataDir();
		ASSERT_TRUE(ProcessExists(Pid));
		ASSERT_TRUE(std::filesystem::exists(Profile));

		std::optional<FDevToolsReply> Late;
		Browser->Shutdown();
		Browser->SendCommand("Browser.getVersion", nullptr, {}, [&](const FDevToolsReply& Reply) { Late = Reply; });
		ProcessGameThreadTasks();

		EXPECT_FALSE(ProcessExists(Pid));
		EXPECT_FALSE(std::filesystem::exists(Profile));
		ASSERT_TRUE(Late.has_value());
		EXPECT_FALSE(Late->bSuccess);
		EXPECT_FALSE(Browser->EnsureStarted()) << "a shut-down browser is not started again";
	}

	TEST_F(WebBrowserTest, ABrowserThatIgnoresCloseIsKilledAfterTheGrace)
	{
		FFakeBrowser Fake(AnswersOnceThenHangs);
		FWebBrowserSettings Settings;
		Settings.Executable = Fake.Path.string();
		Settings.CloseGrace = 200ms;
		Browser = FWebBrowserSingleton::Create(Settings);
		ASSERT_TRUE(Browser->EnsureStarted());
		testing::internal::CaptureStderr();
		const bool bAnswered = Browser->PumpUntil([&] { return !Browser->GetProduct().empty(); }, Patience);
		const std::string Printed = testing::internal::GetCapturedStderr();
		ASSERT_TRUE(bAnswered);
		EXPECT_EQ(Browser->GetProduct(), "FakeBrowser/1");
		EXPECT_NE(Printed.find("not a JSON object"), std::string::npos) << Printed;

		std::optional<FDevToolsReply> Unanswered;
		Browser->SendCommand("Target.getTargets", nullptr, {}, [&](const FDevToolsReply& Reply) { Unanswered = Reply; });
		const int Pid = Browser->GetBrowserPid();
		Browser->Shutdown();
		EXPECT_FALSE(ProcessExists(Pid));
		ASSERT_TRUE(Unanswered.has_value()) << "a command still waiting fails at shut-down";
		EXPECT_FALSE(Unanswered->bSuccess);
	}

	TEST_F(WebBrowserTest, WithoutAUsableBrowserOneLineIsPrintedAndCommandsFail)
	{
		FFakeBrowser Silent("exec sleep 600");
		FFakeBrowser LeavesAtOnce("exit 3");
		struct FCase
		{
			std::string Name;
			std::string Executable;
			const char* Reason;
		};
		const FCase Cases[] = {
			{"missing", "bf-no-such-browser", "was not found"},
			{"leaves at once", LeavesAtOnce.Path.string(), "left before answering"},
			{"silent", Silent.Path.string(), "did not answer"},
		};
		for (const FCase& Case : Cases)
		{
			FWebBrowserSettings Settings;
			Settings.Executable = Case.Executable;
			Settings.StartTimeout = 300ms;
			auto Absent = FWebBrowserSingleton::Create(Settings);

			testing::internal::CaptureStderr();
			EXPECT_FALSE(Absent->EnsureStarted()) << Case.Name;
			EXPECT_FALSE(Absent->EnsureStarted()) << Case.Name;
			const std::string Printed = testing::internal::GetCapturedStderr();
			EXPECT_EQ(std::count(Printed.begin(), Printed.end(), '\n'), 1) << Case.Name << ": " << Printed;
			EXPECT_NE(Printed.find(Case.Reason), std::string::npos) << Case.Name << ": " << Printed;
			EXPECT_EQ(Absent->GetBrowserPid(), -1) << Case.Name;

			std::optional<FDevToolsReply> Reply;
			Absent->SendCommand("Browser.getVersion", nullptr, {}, [&](const FDevToolsReply& Answer) { Reply = Answer; });
			EXPECT_FALSE(Reply.has_value()) << "replies never run inside the call";
			EXPECT_TRUE(Absent->PumpUntil([&] { return Reply.has_value(); }, Patience)) << Case.Name;
			EXPECT_FALSE(Reply.value_or(FDevToolsReply{true, nullptr, {}}).bSuccess) << Case.Name;

			std::optional<bool> bReady;
			auto NoWindow = FBrowserWindow::Create(Absent, [&](bool bOk, const std::string&) { bReady = bOk; });
			EXPECT_TRUE(Absent->PumpUntil([&] { return bReady.has_value(); }, Patience)) << Case.Name;
			EXPECT_FALSE(bReady.value_or(true)) << Case.Name;
		}
	}
} // namespace

namespace
{
	TEST_F(WebBrowserTest, FramesKeepThePagesAlphaAndFollowTheDeviceMetrics)
	{
		FLocalPageServer Server(PageRoot);
		ASSERT_TRUE(Server.IsListening());
		struct FCase
		{
			const char* Where;
			int32 X;
			int32 Y;
			uint8 Alpha;
		};
		// CSS pixels of frame.html.
		const FCase Cases[] = {
			{"the opaque panel", 10, 10, 255},
			{"the empty page", 150, 50, 0},
			{"the strip at 252", 10, 70, 252},
			{"the strip's far end", 199, 79, 252},
			{"below the strip", 10, 85, 0},
		};
		for (const double Scale : {1.0, 2.0})
		{
			SCOPED_TRACE(Scale);
			OpenFramePage(Server, 200, 100, Scale);
			EXPECT_EQ(Window->GetLatestFrame(), nullptr);
			const FBrowserFrame Frame = Capture();
			ASSERT_TRUE(Frame.bSuccess) << Frame.Error;
			ASSERT_TRUE(Frame.Image);
			EXPECT_EQ(Frame.Image->SizeX, static_cast<int32>(200 * Scale));
			EXPECT_EQ(Frame.Image->SizeY, static_cast<int32>(100 * Scale));
			EXPECT_EQ(Window->GetLatestFrame(), Frame.Image);
			for (const FCase& Case : Cases)
			{
				const std::array<uint8, 4> Pixel =
					PixelAt(*Frame.Image, static_cast<int32>(Case.X * Scale), static_cast<int32>(Case.Y * Scale));
				EXPECT_EQ(Pixel[3], Case.Alpha) << Case.Where;
			}
			const std::array<uint8, 4> Panel = PixelAt(*Frame.Image, 5, 5);
			EXPECT_EQ((std::array<uint8, 4>{Panel[2], Panel[1], Panel[0], Panel[3]}), (std::array<uint8, 4>{200, 40, 40, 255}));
			Window.reset();
			Browser->Shutdown();
			Browser.reset();
		}
	}

	TEST_F(WebBrowserTest, DispatchedMouseAndKeyEventsReachThePage)
	{
		FLocalPageServer Server(PageRoot);
		ASSERT_TRUE(Server.IsListening());
		OpenFramePage(Server, 200, 100, 2.0);
		const auto Send = [&](const FBrowserMouseEvent& Event) {
			EXPECT_TRUE(Await([&](FDevToolsReplyFunction Done) { Window->DispatchMouseEvent(Event, Done); }).bSuccess);
		};
		const auto Click = [&](double X, double Y, int32 Count) {
			Send({EBrowserMouseEventType::Pressed, X, Y, EBrowserMouseButton::Left, Count});
			Send({EBrowserMouseEventType::Released, X, Y, EBrowserMouseButton::Left, Count});
		};
		Send({EBrowserMouseEventType::Moved, 12, 7});
		Click(12, 7, 1);
		Click(12, 7, 2);
		Send({EBrowserMouseEventType::Wheel, 20, 70, EBrowserMouseButton::None, 0, 0, 30});
		// Positions are CSS pixels whatever the scale.
		EXPECT_EQ(Received(), "click panel 12,7|click panel 12,7|dblclick panel 12,7|wheel strip 20,70");

		Click(150, 15, 1);
		for (const FBrowserKeyEvent& Key : {
				 FBrowserKeyEvent{EBrowserKeyEventType::KeyDown, "h", "KeyH", "h", 72},
				 FBrowserKeyEvent{EBrowserKeyEventType::KeyUp, "h", "KeyH", "", 72},
				 FBrowserKeyEvent{EBrowserKeyEventType::Char, "", "", "\xc3\xa9"},
				 FBrowserKeyEvent{EBrowserKeyEventType::KeyDown, "ArrowLeft", "ArrowLeft", "", 37},
				 FBrowserKeyEvent{EBrowserKeyEventType::KeyDown, "x", "KeyX", "x", 88},
			 })
		{
			EXPECT_TRUE(Await([&](FDevToolsReplyFunction Done) { Window->DispatchKeyEvent(Key, Done); }).bSuccess) << Key.Key;
		}
		const FBrowserEvaluation Typed = Evaluate("document.activeElement.id + ':' + document.getElementById('field').value");
		ASSERT_TRUE(Typed.bSuccess && Typed.Value) << Typed.Error;
		EXPECT_EQ(Typed.Value->AsString(), "field:hx\xc3\xa9");
	}
} // namespace
