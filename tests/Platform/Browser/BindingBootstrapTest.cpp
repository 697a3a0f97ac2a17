// The bound-object bootstrap in the real browser: window.ue.<bind name>.<function> sends one call
// over the channel and returns a Promise that the host settles in the calling context.
#include "Platform/Browser/BindingBootstrap.h"
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	using namespace std::chrono_literals;
	constexpr auto Patience = 60s;

	// Answers "probe" calls as a host would: Add sums its arguments, anything else is refused.
	void AnswerProbeCall(FBrowserWindow& Window, const std::string& Payload, int64 ContextId)
	{
		std::shared_ptr<FJsonObject> Call;
		ASSERT_TRUE(FJsonSerializer::Deserialize(Payload, Call)) << Payload;
		double Sum = 0;
		for (const auto& Argument : Call->GetArrayField("args"))
		{
			Sum += Argument->AsNumber();
		}
		const bool bKnown = Call->GetStringField("object") == "probe" && Call->GetStringField("function") == "Add";
		Window.Evaluate(
			FBindingBootstrap::SettleCallScript(static_cast<long long>(Call->GetNumberField("call")), bKnown,
				std::to_string(static_cast<long long>(Sum)), "no such function"),
			[](const FBrowserEvaluation&) {}, ContextId);
	}

	TEST(BindingBootstrapTest, BoundFunctionsReturnPromisesSettledByTheHost)
	{
		auto Browser = FWebBrowserSingleton::Create();
		ASSERT_TRUE(Browser->EnsureStarted());
		auto Ready = std::make_shared<std::optional<bool>>();
		auto Window = FBrowserWindow::Create(Browser, [Ready](bool bOk, const std::string&) { *Ready = bOk; });
		ASSERT_TRUE(Browser->PumpUntil([&] { return Ready->has_value(); }, Patience));
		ASSERT_TRUE(Ready->value());

		std::weak_ptr<FBrowserWindow> Weak = Window;
		Window->AddBinding(
			"bfChannel",
			[Weak](const std::string& Payload, const std::string&, int64 ContextId) {
				if (auto Self = Weak.lock())
				{
					AnswerProbeCall(*Self, Payload, ContextId);
				}
			},
			nullptr);
		// A late bind: the bootstrap goes into the current document as well as every new one.
		const std::string Bootstrap = FBindingBootstrap::BuildScript("bfChannel", {{"probe", {"Add", "Explode"}}});
		Window->AddScriptOnNewDocument(Bootstrap, nullptr);

		struct FCase
		{
			const char* Expression;
			const char* Expected;
		};
		const FCase Cases[] = {
			{"ue.probe.add(2, 3, 4)", "9"},
			{"ue.probe.explode().then(() => 'settled', e => 'refused: ' + e.message)", "refused: no such function"},
			{"typeof ue.probe.Add", "undefined"},
		};
		auto Done = std::make_shared<std::vector<std::string>>();
		Window->Evaluate(Bootstrap, [](const FBrowserEvaluation&) {});
		for (const FCase& Case : Cases)
		{
			Window->Evaluate(Case.Expression, [Done](const FBrowserEvaluation& Result) {
				Done->push_back(!Result.bSuccess ? "error: " + Result.Error
						: Result.Value && Result.Value->GetType() == EJson::Number
						? std::to_string(static_cast<long long>(Result.Value->AsNumber()))
						: Result.Value ? Result.Value->AsString()
									   : std::string("no value"));
			});
		}
		ASSERT_TRUE(Browser->PumpUntil([&] { return Done->size() == std::size(Cases); }, Patience));
		// Answers on one session come in the order the evaluations settle; compare as sets of rows.
		for (const FCase& Case : Cases)
		{
			EXPECT_NE(std::find(Done->begin(), Done->end(), Case.Expected), Done->end()) << Case.Expression;
		}
		Window.reset();
		Browser->Shutdown();
	}
} // namespace
