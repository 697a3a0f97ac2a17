// The shared-state module's start-up and the API lock.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Tasks/GameThread.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Platform/Object/Reflection/BaseStructure.h"
#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtConsoleVariables.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtWrapperStructs.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <cstring>

namespace
{
	using namespace BFSharedDocTest;

	// The module loaded with a command line of the test's, without a page.
	class SharedDocModule : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The old command line and assertion handler are kept because both are global to the
			// process; TearDown puts them back so that later tests see what was set before.
			PreviousCommandLine = FCommandLine::Get();
			PreviousHandler = FDebug::SetAssertionHandler(&FReports::Handle);
			// The result is thrown away on purpose: taking the reports empties the store, so the
			// counts in a test start from zero.
			FReports::Take();
			RegisterModuleOnce();
		}

		void TearDown() override
		{
			// The module goes first, while the test's command line and handler are still in place,
			// so a report raised during unloading still reaches FReports. A test may already have
			// unloaded the module itself, as the port-in-use case does, and this call then runs a
			// second time.
			FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
			FCommandLine::Set(PreviousCommandLine);
			FDebug::SetAssertionHandler(PreviousHandler);
		}

		// Loads the module with the given options. The command line has to be set before
		// LoadModule, since the tests pass the port and the page's address to the start-up that
		// way. The reference is good until the module is unloaded, at the latest in TearDown.
		FBrackenfoldCrdtModule& Load(const std::string& CommandLine = std::string())
		{
			FCommandLine::Set(CommandLine);
			FModuleManager::Get().LoadModule(FBrackenfoldCrdtModule::ModuleName);
			return *FBrackenfoldCrdtModule::Get();
		}

		std::string PreviousCommandLine;
		FAssertionHandler PreviousHandler = nullptr;
	};

	bool EndsWith(const std::string& Text, const std::string& End)
	{
		// The size test comes first because the subtraction is unsigned: for "a" and ":8123" the
		// sizes 1 - 5 would wrap to a huge position and compare would throw std::out_of_range.
		return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
	}

	TEST_F(SharedDocModule, StartsTheServerOnTheGivenPort)
	{
		// Another run on this machine may hold the port; then the case cannot be shown here.
		boost::asio::io_context Context;
		boost::asio::ip::tcp::acceptor Probe(Context);
		boost::system::error_code Error;
		Probe.open(boost::asio::ip::tcp::v4(), Error);
		// Both calls use the error_code form, so a taken port ends in a skip and not in an
		// exception. If open fails, bind fails too on the closed socket, so testing the last error
		// covers both.
		Probe.bind({boost::asio::ip::address_v4::loopback(), 8123}, Error);
		if (Error)
		{
			GTEST_SKIP() << "port 8123 is in use";
		}
		// The probe has to give the port back before the load, or it would itself keep the server
		// from binding to it.
		Probe.close();

		const FBrackenfoldCrdtModule& Module = Load("-vellhostport=8123");
		// This is an ASSERT because the next line builds a std::string from Server.url, which is
		// null when the server did not start.
		ASSERT_TRUE(EndsWith(GCrdtServerUrl, ":8123")) << GCrdtServerUrl;
		EXPECT_EQ(std::string(Module.Server.url), GCrdtServerUrl);
		EXPECT_NE(Module.Server.registration_task, nullptr);
	}

	TEST_F(SharedDocModule, WithoutTheOptionTheSystemChoosesThePort)
	{
		Load();
		// With a start position of 0, rfind can match at the beginning alone, so a result of 0
		// means "has this prefix".
		EXPECT_EQ(GCrdtServerUrl.rfind("ws://127.0.0.1:", 0), 0u) << GCrdtServerUrl;
		// Port 0 is how a program asks the system for a free port; the address has to carry the
		// port that was really given, as nobody can connect to 0.
		EXPECT_FALSE(EndsWith(GCrdtServerUrl, ":0"));
	}

	// The first line of the relay's answer to a websocket upgrade sent with the Origin header.
	std::string UpgradeStatusLine(const std::string& ServerUrl, const std::string& Origin)
	{
		const uint16 Port = static_cast<uint16>(std::stoi(ServerUrl.substr(ServerUrl.rfind(':') + 1)));
		boost::asio::io_context Context;
		boost::asio::ip::tcp::socket Socket(Context);
		Socket.connect({boost::asio::ip::address_v4::loopback(), Port});
		// Everything but the Origin value is fixed, so a difference between two answers comes from
		// the origin. The empty line at the end completes the request; without it the server would
		// go on waiting for headers.
		const std::string Request = "GET /registration HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
									"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\nOrigin: "
			+ Origin + "\r\n\r\n";
		boost::asio::write(Socket, boost::asio::buffer(Request));
		std::string Answer;
		boost::system::error_code Error;
		boost::asio::read_until(Socket, boost::asio::dynamic_buffer(Answer), "\r\n", Error);
		// read_until may read past the first line end, so the answer is cut there. If the
		// connection closes early, Error is set, find returns npos and whatever arrived is
		// returned, which then fails the caller's comparison.
		return Answer.substr(0, Answer.find("\r\n"));
	}

	TEST_F(SharedDocModule, HandsItsAddressToTheBrowserWidgetAndLetsInOnlyThePagesOrigin)
	{
		// The option has capitals in the host, a path and a query, yet the plain lower-case origin
		// has to match: an origin is made of scheme, host and port alone. The two refused origins
		// below each differ in one part, first the port (5174), then the scheme (https).
		Load("-webuiurl=http://LocalHost:5173/app?theme=dark");
		EXPECT_EQ(ULocalWebBrowserWidget::LocalServerUrl, GCrdtServerUrl);
		EXPECT_EQ(UpgradeStatusLine(GCrdtServerUrl, "http://localhost:5173"), "HTTP/1.1 101 Switching Protocols");
		EXPECT_EQ(UpgradeStatusLine(GCrdtServerUrl, "http://localhost:5174"), "HTTP/1.1 403 Forbidden");
		EXPECT_EQ(UpgradeStatusLine(GCrdtServerUrl, "https://localhost:5173"), "HTTP/1.1 403 Forbidden");
	}

	TEST_F(SharedDocModule, PortInUseLeavesTheUrlEmptyAndStartsNothing)
	{
		boost::asio::io_context Context;
		// Port 0 gets a free port from the system and this constructor binds and listens at once.
		// Holder has to outlive the load, or the port would be free again.
		boost::asio::ip::tcp::acceptor Holder(Context, {boost::asio::ip::address_v4::loopback(), 0});
		const uint16 Port = Holder.local_endpoint().port();

		testing::internal::CaptureStderr();
		const FBrackenfoldCrdtModule& Module = Load("-vellhostport=" + std::to_string(Port));
		const std::string Errors = testing::internal::GetCapturedStderr();
		EXPECT_TRUE(GCrdtServerUrl.empty());
		EXPECT_EQ(Module.Server.url, nullptr);
		EXPECT_EQ(Module.Server.registration_task, nullptr);
		EXPECT_NE(Errors.find("BrackenfoldCrdt: the collaboration server did not start"), std::string::npos) << Errors;
		// Unloading here, and not just in TearDown, shows that a module whose server never started
		// can be taken down and still leaves the address empty.
		FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
		EXPECT_TRUE(GCrdtServerUrl.empty());
	}

	TEST_F(SharedDocModule, SchemaVersionIsSixteenBytes)
	{
		const std::unique_ptr<char[]> Version = FSharedStateDocument::GetSchemaVersionUtf8();
		// strlen leaves out the terminator: 15 characters and the closing zero make the 16 bytes.
		EXPECT_EQ(std::strlen(Version.get()) + 1, 16u);
		EXPECT_STREQ(Version.get(), "20251002_151405");
	}

	TEST_F(SharedDocModule, ConsoleVariablesAndWrapperStructsAreRegistered)
	{
		EXPECT_EQ(CVarInactivityBeforeOutgoingUpdateMs.GetValueOnAnyThread(), 100);
		EXPECT_TRUE(CVarCrdtUpdatesActive.GetValueOnAnyThread());
		EXPECT_NE(IConsoleManager::Get().FindConsoleVariable("bf.Vell.InactivityBeforeOutgoingUpdateMs"), nullptr);
		for (UScriptStruct* Struct : {TBaseStructure<AssemblyTypeWrapper>::Get(), TBaseStructure<DimensionalityWrapper>::Get(),
				 TBaseStructure<NotchTypeWrapper>::Get()})
		{
			ASSERT_NE(Struct, nullptr);
			EXPECT_NE(Struct->FindPropertyByName(FName("Value")), nullptr);
		}
		EXPECT_EQ(TBaseStructure<AssemblyTypeWrapper>::Get()->GetName(), "AssemblyTypeWrapper");
		EXPECT_EQ(TBaseStructure<NotchTypeWrapper>::Get()->GetPathName(), "/Script/BrackenfoldCrdt.NotchTypeWrapper");
	}

	TEST_F(SharedDocModule, LockOverlapReportsOnceAndTheNewerReasonWins)
	{
		FSharedStateDocument& Document = Load().Document;
		{
			const FBFCrdtApiLock Outer(EBFCrdtLockReason::Incoming);
			EXPECT_TRUE(FReports::Take().empty());
			// Held by pointer so that the inner lock can end before the outer one, which plain
			// scoping would not allow in this order of checks.
			auto Inner = std::make_unique<FBFCrdtApiLock>(EBFCrdtLockReason::Pump);
			const std::vector<std::string> Reports = FReports::Take();
			ASSERT_EQ(Reports.size(), 1u);
			EXPECT_EQ(Reports[0],
				"FSharedStateDocument:66:At attempt was made to lock the CRDT api while it was already busy. The current lock "
				"reason is 9, the requested lock reason is 8. \n\t\t\tLock is being requested from the main thread: "
					+ std::to_string(IsInGameThread() ? 1 : 0));
			EXPECT_EQ(Document.LockReason.load(), 8);
			Inner.reset();
			// A lock does not put back the reason it replaced. After 9 (Incoming) and then 8
			// (Pump), ending the inner lock gives 0 although Outer is still alive, and so the
			// third lock below starts without a report.
			EXPECT_EQ(Document.LockReason.load(), 0) << "the first to end clears the reason";
			const FBFCrdtApiLock Third(EBFCrdtLockReason::SaveSynchronously);
			EXPECT_TRUE(FReports::Take().empty());
		}
		EXPECT_EQ(Document.LockReason.load(), 0);
	}

	TEST_F(SharedDocModule, ScopeWithoutADocumentReportsOnceAndArchivesDoNothing)
	{
		Load();
		{
			// One transaction serves both writers and the read, so the missing document is
			// reported once and not once per use. The reports are counted after the scope has
			// closed, which includes what the destructor might report.
			FBFCrdtTransaction Transaction(true);
			EXPECT_FALSE(Transaction.IsValid());
			auto Level = BFSchema::level::Create();
			FBFCrdtSchemaWriter Writer(nullptr, Transaction);
			Level->VisitFields(Writer);
			FBFCrdtSchemaDiffWriter DiffWriter(nullptr, Transaction);
			Level->VisitFields(DiffWriter);
			EXPECT_FALSE(BFSchema::ReadObjectFromCrdtMap(nullptr, Transaction));
		}
		EXPECT_EQ(FReports::Take().size(), 1u);
	}
}
