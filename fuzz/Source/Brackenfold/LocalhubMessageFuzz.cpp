// Any text as the page's typed message to the local hub, through the road the page takes: the
// hub's bound object called with the event "message", then the page's pull of the hub's queue.
// Nothing may crash or leak, the call is always answered, and a message the hub refuses leaves the
// project as it was. The marks @building, @option and @wall in the text stand for the small
// project's objects, whose ids change from run to run, so that the corpus reaches past the lookups.
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Json/JsonFunctionCall.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
	class FLocalhubUnderFuzz : public FBFPageTestFixture
	{
	public:
		FLocalhubUnderFuzz()
		{
			UseFeatureFlags("-disablefeatures=LiveSelection");
			const FBFSmallProject Small = FBFSmallProject::Build(Project());
			Marks = {{"@building", Small.Building->GetObjectId().ToString()}, {"@option", Small.Option->GetObjectId().ToString()},
				{"@wall", Small.Wall->GetObjectId().ToString()}};
			UBFMainScreenUI* Screen = ShowMainScreen();
			Screen->BindControllerDataEvents();
		}

		void TestBody() override {}

		std::string WithIds(std::string Text) const
		{
			for (const auto& [Mark, Id] : Marks)
			{
				for (size_t At = Text.find(Mark); At != std::string::npos; At = Text.find(Mark, At + Id.size()))
				{
					Text.replace(At, Mark.size(), Id);
				}
			}
			return Text;
		}

		// The hub's answer to the message; aborts when the call itself is not answered.
		bool Deliver(const std::string& Text) const
		{
			const FJsonValueArrayType Arguments{std::make_shared<FJsonValueString>("message"), std::make_shared<FJsonValueString>(Text)};
			const FJsonCallResult Result = FJsonFunctionCall::Call(Page->Find("bflocalhubcontroller"), "RequestReceiveEvent", Arguments);
			FBFBindingCallbackResponse Response;
			if (!Result.Succeeded() || Result.Value == nullptr || Result.Value->GetType() != EJson::Object
				|| !FJsonObjectConverter::JsonObjectToUStruct(Result.Value->AsObject(), &Response))
			{
				std::abort();
			}
			// The page pulls, so the queue does not grow from one message to the next.
			const FJsonCallResult Pulled = FJsonFunctionCall::Call(Page->Find("bflocalhubcontroller"), "RequestFlushCommandQueue", {});
			if (!Pulled.Succeeded())
			{
				std::abort();
			}
			do
			{
				WaitForBackgroundTasks();
			} while (ProcessGameThreadTasks() > 0);
			return Response.bSuccess;
		}

		std::string ProjectText() const
		{
			std::string Text;
			FJsonSerializer::Serialize(BFSchema::ToJsonObject(FBFCrdtMapping::WriteProject(*Project())), Text);
			return Text;
		}

		std::vector<std::pair<std::string, std::string>> Marks;
	};

	// Made once and kept to the end of the process, as the application keeps its hub.
	FLocalhubUnderFuzz& Hub()
	{
		static FLocalhubUnderFuzz* Made = new FLocalhubUnderFuzz();
		return *Made;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FLocalhubUnderFuzz& Localhub = Hub();
	const std::string Text = Localhub.WithIds(std::string(reinterpret_cast<const char*>(Data), Size));
	const std::string Before = Localhub.ProjectText();
	if (!Localhub.Deliver(Text) && Localhub.ProjectText() != Before)
	{
		std::abort();
	}
	return 0;
}
