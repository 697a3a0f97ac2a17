// Round trips through the headless browser: a page's call of a bound object answered by its
// reflected function (the page measures each call), and a frame captured and one pixel read from
// it, as the pass-through hit test reads the pixel under the cursor.
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/GameThread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

// Two benchmarks of the browser path, both run against a page hosted by FHostedPage. The fixture
// starts the browser, binds the calculator, loads the page from a local server and tears all of it
// down again, so each benchmark must check bLoaded before it uses the view. Requests are
// asynchronous: a callback stores the answer in a shared slot while PumpUntil drives the browser
// until the slot is filled or the wait ends. One benchmark collects times measured inside the
// page, the other times the whole capture from C++, and both hand their samples to
// ReportPercentiles.
class UBenchCalculator : public UObject
{
	DECLARE_CLASS(UBenchCalculator, UObject)

public:
	int32 Add(int32 A, int32 B) { return A + B; }
};

IMPLEMENT_CLASS(UBenchCalculator, "/Script/PlatformBench")
{
	// The page reaches this function as window.ue.calc.add, so a rename here must be matched in
	// the script of BM_BindingCallRoundTrip.
	Class.Function("Add", &ThisClass::Add, {"A", "B"});
}

namespace
{
	using namespace std::chrono_literals;

	// The page belongs to the browser tests, so a change made for them also changes what is
	// measured here.
	const std::filesystem::path PageRoot = std::filesystem::path(BF_SOURCE_DIR) / "tests/Platform/Browser/Page";

	// Takes the values by copy because it sorts them. An empty set adds no counters.
	void ReportPercentiles(benchmark::State& State, std::vector<double> Values, const char* Unit)
	{
		if (Values.empty())
		{
			return;
		}
		std::sort(Values.begin(), Values.end());
		// The index is the fraction of the count, cut to a whole number and held to the last
		// element. With 500 values p50 is index 250 and p99 is index 495; with 50 values they are
		// 25 and 49.
		const auto At = [&](double Fraction) { return Values[std::min(Values.size() - 1, static_cast<size_t>(Fraction * Values.size()))]; };
		State.counters[std::string("p50_") + Unit] = At(0.50);
		State.counters[std::string("p99_") + Unit] = At(0.99);
	}

	// A browser with the view page loaded and a calculator bound as "calc".
	struct FHostedPage
	{
		// If the browser does not start, this returns early with View null and bLoaded false.
		FHostedPage()
		{
			Calculator = NewObject<UBenchCalculator>();
			Calculator->AddToRoot();
			Browser = FWebBrowserSingleton::Create();
			if (!Browser->EnsureStarted())
			{
				return;
			}
			SWebBrowserView::FArguments Args;
			Args.bSupportsTransparency = true;
			// The lambda holds this, so the fixture must stay at one address while the view can
			// still call back.
			Args.OnLoadCompleted.BindLambda([this] { bLoaded = true; });
			View = SWebBrowserView::Create(std::move(Args), Browser);
			View->SetViewSize(FIntPoint(1280, 720), 1.0f);
			// Bound before LoadURL, so that the object is already registered when the page starts.
			View->BindUObject("calc", Calculator, true);
			View->LoadURL(Server.Url("view.html"));
			Browser->PumpUntil([&] { return bLoaded; }, 60s);
		}
		// The order matters: the view goes before its browser, and tasks still queued for the game
		// thread run while the calculator is rooted. Only then may a collection take it.
		~FHostedPage()
		{
			View.reset();
			Browser->Shutdown();
			ProcessGameThreadTasks();
			Calculator->RemoveFromRoot();
		}

		std::optional<FBrowserEvaluation> Evaluate(const std::string& Expression)
		{
			// The callback shares ownership of the slot, so an answer that comes after the wait
			// has ended still writes to live memory. The caller then gets an empty optional.
			auto Result = std::make_shared<std::optional<FBrowserEvaluation>>();
			View->GetBrowserWindow()->Evaluate(Expression, [Result](const FBrowserEvaluation& Answer) { *Result = Answer; });
			Browser->PumpUntil([&] { return Result->has_value(); }, 60s);
			return *Result;
		}

		// Declared first, so it serves before the constructor body runs and is destroyed after the
		// other members.
		FLocalPageServer Server{PageRoot};
		std::shared_ptr<FWebBrowserSingleton> Browser;
		std::shared_ptr<SWebBrowserView> View;
		UBenchCalculator* Calculator = nullptr;
		bool bLoaded = false;
	};

	// Each iteration: 50 calls in turn, each timed by the page from the call to its answer.
	void BM_BindingCallRoundTrip(benchmark::State& State)
	{
		FHostedPage Page;
		if (!Page.bLoaded)
		{
			State.SkipWithError("no browser");
			return;
		}
		std::vector<double> Microseconds;
		for (auto _ : State)
		{
			// Each call is awaited before the next begins, so calls never overlap.
			// performance.now() counts milliseconds, hence the factor of 1000 for microseconds.
			const std::optional<FBrowserEvaluation> Result = Page.Evaluate(
				"(async () => { const t = []; for (let i = 0; i < 50; ++i) { const s = performance.now();"
				" await window.ue.calc.add(i, 1); t.push((performance.now() - s) * 1000); } return t; })()");
			if (!Result || !Result->bSuccess || !Result->Value)
			{
				State.SkipWithError("the calls failed");
				return;
			}
			for (const std::shared_ptr<FJsonValue>& Time : Result->Value->AsArray())
			{
				Microseconds.push_back(Time->AsNumber());
			}
		}
		// Counts calls, not iterations: 10 iterations of 50 calls give 500 items.
		State.SetItemsProcessed(static_cast<int64_t>(Microseconds.size()));
		ReportPercentiles(State, Microseconds, "us");
	}
	BENCHMARK(BM_BindingCallRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(10);

	// Each iteration: one 1280 x 720 frame captured, decoded and its pixel under a cursor read.
	void BM_FramePixelRoundTrip(benchmark::State& State)
	{
		FHostedPage Page;
		if (!Page.bLoaded)
		{
			State.SkipWithError("no browser");
			return;
		}
		std::vector<double> Milliseconds;
		uint8 Alpha = 0;
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			auto Frame = std::make_shared<std::optional<FBrowserFrame>>();
			Page.View->GetBrowserWindow()->CaptureFrame([Frame](const FBrowserFrame& Captured) { *Frame = Captured; });
			Page.Browser->PumpUntil([&] { return Frame->has_value(); }, 60s);
			if (!Frame->has_value() || !(*Frame)->bSuccess)
			{
				State.SkipWithError("no frame");
				return;
			}
			const FImage& Image = *(*Frame)->Image;
			// Reads the fourth byte of the centre pixel. At 1280 x 720 that is row 360, column
			// 640, so pixel 360 * 1280 + 640 = 461440. The cast makes the product a size_t before
			// it is scaled to bytes.
			Alpha = Image.RawData[(static_cast<size_t>(Image.SizeY / 2) * Image.SizeX + Image.SizeX / 2) * FImage::BytesPerPixel + 3];
			benchmark::DoNotOptimize(Alpha);
			Milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
		}
		ReportPercentiles(State, Milliseconds, "ms");
	}
	BENCHMARK(BM_FramePixelRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(50);
} // namespace

BENCHMARK_MAIN();
