// The local hub's save, end to end: the shared-state module's relay, a page peer on our engine
// holding the document, the world's own ticks. The data owner's save request reaches the page as
// "project.requestSaveCrdt" with interaction suspended; the page's answer saves the document, the
// file is written and interaction resumes as the feature flag says.
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"
#include "tests/Support/PageProjectDocument.h"

#include <filesystem>

namespace
{
// A page-test world driven from the test body.
struct FWorld final : FBFPageTestFixture
{
	void TestBody() override {}
	using FBFPageTestFixture::Controller;
	using FBFPageTestFixture::Owner;
	using FBFPageTestFixture::Page;
	using FBFPageTestFixture::ShowMainScreen;
	using FBFPageTestFixture::Tick;
};

class PageLocalhubSave : public testing::Test
{
protected:
	void SetUp() override
	{
		Peer = BFPageProjectDocument::StartModuleWithPagePeer();
		ASSERT_NE(Peer, nullptr);
		File = std::filesystem::temp_directory_path() / ("bf-page-save-" + FGuid::NewGuid().ToString(EGuidFormats::Digits) + ".korvexal");
		World = std::make_unique<FWorld>();
		Screen = World->ShowMainScreen();
		Screen->BindControllerDataEvents();
	}

	void TearDown() override
	{
		World.reset();
		Peer.reset();
		FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
		std::error_code Error;
		std::filesystem::remove(File, Error);
	}

	// The page's new document, made current; the data owner adopts it.
	void AdoptNewDocument()
	{
		int32 Announced = 0;
		World->Owner()->OnNewOrLoadedProject.AddLambda([&Announced] { ++Announced; });
		Peer->serve(BFSharedDocTest::DocumentId);
		BFPageProjectDocument::WriteNewProject(*Peer, BFSharedDocTest::DocumentId);
		Peer->announce(wefta::Any::string(BFSharedDocTest::DocumentId));
		ASSERT_TRUE(TickUntil([&] { return Announced > 0; }));
	}

	template <typename ConditionType>
	bool TickUntil(ConditionType&& Condition)
	{
		return wait_until([&] {
			World->Tick();
			return Condition();
		});
	}

	FBFBindingCallbackResponse PageEvent(const std::string& Name, const std::string& Data) const
	{
		const FJsonValueArrayType Arguments{std::make_shared<FJsonValueString>(Name), std::make_shared<FJsonValueString>(Data)};
		return World->Page->Request("bflocalhubcontroller", "RequestReceiveEvent", BFJsonUtils::ArrayToString(Arguments));
	}

	std::unique_ptr<PagePeer> Peer;
	std::unique_ptr<FWorld> World;
	UBFMainScreenUI* Screen = nullptr;
	std::filesystem::path File;
};
}

TEST_F(PageLocalhubSave, TheSaveRequestSuspendsThePagesAnswerWritesTheFileAndTheFlagDecidesWhenToResume)
{
	AdoptNewDocument();
	UBFBindingsController& Localhub = *Screen->LocalhubController->Controller;
	World->Owner()->CurrentProjectFilePath = File.string();
	// The adopted project's update goes first.
	Localhub.FlushCommandQueue();
	World->Page->Scripts.clear();
	ASSERT_TRUE(World->Owner()->SaveProjectData());

	EXPECT_TRUE(World->Controller()->bIsInSuspense);
	EXPECT_TRUE(World->Page->Scripts.empty()) << "suspended before the page is told";
	const std::string Pulled = Localhub.FlushCommandQueue().Object;
	const std::shared_ptr<FJsonObject> Command = BFJsonUtils::StringToObject(Pulled);
	ASSERT_NE(Command, nullptr) << Pulled;
	const FJsonValueArrayType& Commands = Command->GetArrayField("Commands");
	ASSERT_EQ(Commands.size(), 1u) << Pulled;
	const std::shared_ptr<FJsonObject> Request = Commands[0]->AsObject();
	EXPECT_EQ(Request->GetStringField("Signature"), "project.requestSaveCrdt");
	const int64 Stamp = BFJsonUtils::GetIntegerPart(*Request->GetObjectField("Data"), "saveTimestamp");
	EXPECT_GT(Stamp, 1'600'000'000);

	// The page answers once its copy is saved; with the block kept, interaction resumes only once
	// the bytes are written.
	ASSERT_TRUE(PageEvent("project.saveCrdt", "{\"saveTimestamp\":" + std::to_string(Stamp) + "}").bSuccess);
	EXPECT_TRUE(World->Controller()->bIsInSuspense);
	ASSERT_TRUE(TickUntil([&] { return std::filesystem::exists(File) && std::filesystem::file_size(File) > 0; }));
	ASSERT_TRUE(TickUntil([&] { return !World->Controller()->bIsInSuspense; }));
	EXPECT_TRUE(BFProjectFile::ReadAll(File.string()).has_value());
}
