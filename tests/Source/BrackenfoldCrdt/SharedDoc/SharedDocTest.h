// The fixture of the shared-document tests: the shared-state module started for each test, with
// its relay on 127.0.0.1 and a port the system chose, and a page peer on our engine that opens one
// document and makes it current; the document adopts the handle the library hands over.
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtObjectRead.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/CrdtLib/bridge/TestWait.h"
#include "tests/Support/PagePeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace BFSharedDocTest
{
	inline constexpr const char* DocumentId = "project-1";

	// Ensure reports of the code under test, collected instead of printed.
	struct FReports
	{
		static std::vector<std::string>& Messages()
		{
			static std::vector<std::string> Collected;
			return Collected;
		}

		static std::mutex& Lock()
		{
			static std::mutex Mutex;
			return Mutex;
		}

		static void Handle(const FAssertionFailure& Failure)
		{
			const std::lock_guard Guard(Lock());
			Messages().push_back(std::string(Failure.File) + ":" + std::to_string(Failure.Line) + ":" + Failure.Message);
		}

		static std::vector<std::string> Take()
		{
			const std::lock_guard Guard(Lock());
			return std::move(Messages());
		}
	};

	inline void RegisterModuleOnce()
	{
		static std::once_flag Once;
		std::call_once(Once, []
			{
				FModuleManager::Get().RegisterModule(FBrackenfoldCrdtModule::ModuleName,
					[] { return std::unique_ptr<IModuleInterface>(std::make_unique<FBrackenfoldCrdtModule>()); });
			});
	}

	class FSharedDocTest : public testing::Test
	{
	protected:
		// The feature-flag command line of the test ("-disablefeatures=..." for the other road).
		virtual std::string FlagsCommandLine() const { return std::string(); }

		void SetUp() override
		{
			Flags = std::make_unique<FBFScopedFeatureFlags>(FlagsCommandLine());
			PreviousHandler = FDebug::SetAssertionHandler(&FReports::Handle);
			FReports::Take();
			RegisterModuleOnce();
			ASSERT_NE(FModuleManager::Get().LoadModule(FBrackenfoldCrdtModule::ModuleName), nullptr);
			Module = FBrackenfoldCrdtModule::Get();
			ASSERT_NE(Module, nullptr);
			ASSERT_FALSE(GCrdtServerUrl.empty());
			Page = std::make_unique<PagePeer>(GCrdtServerUrl, std::string(BFSchema::SchemaVersion));
			ASSERT_TRUE(wait_until([&] { return Page->registration_json().find("registeredClients") != nullptr; }));
			Page->serve(DocumentId);
			Page->set(DocumentId, "_pageSeed", wefta::Any::string("page"));
			Page->announce(wefta::Any::string(DocumentId));
			ASSERT_TRUE(wait_until([&] { return TakeHandedOverDocument(); }));
			Pump();
		}

		void TearDown() override
		{
			Page.reset();
			FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
			FDebug::SetAssertionHandler(PreviousHandler);
			Flags.reset();
		}

		bool TakeHandedOverDocument() { return Module->Document.AdoptPendingDocument(nullptr); }

		// Applies what the page has sent so far.
		void Pump()
		{
			while (crdt_document_apply_next_message(Module->Document.CurrentHandle))
			{
			}
		}

		// Waits until the page's edit has arrived and been applied.
		template <typename ConditionType>
		bool PumpUntil(ConditionType&& Condition)
		{
			return wait_until([&]
				{
					Pump();
					return Condition();
				});
		}

		// The page opens another document and makes it current; its handle waits to be adopted.
		void HandOver(const std::string& Id)
		{
			const std::size_t Before = PendingCount();
			Page->serve(Id);
			Page->set(Id, "_type", wefta::Any::string("project"));
			Page->announce(wefta::Any::string(Id));
			ASSERT_TRUE(wait_until([&] { return PendingCount() > Before; }));
		}

		std::size_t PendingCount()
		{
			FScopeLock Lock(&Module->Document.HandoverLock);
			return Module->Document.PendingHandles.size();
		}

		FSharedStateDocument& Document() { return Module->Document; }
		CrdtDoc* Doc() const { return Module->Document.Doc; }
		CrdtBranch* Root() const { return Module->Document.RootMap; }

		void WritePlain(FBFSchemaObject& Object, CrdtBranch* Map = nullptr)
		{
			FBFCrdtTransaction Transaction(true);
			FBFCrdtSchemaWriter::WriteInto(Map != nullptr ? Map : Root(), Transaction, Object);
		}

		void WriteDiff(FBFSchemaObject& Object, CrdtBranch* Map = nullptr)
		{
			FBFCrdtTransaction Transaction(true);
			FBFCrdtSchemaDiffWriter::WriteOnto(Map != nullptr ? Map : Root(), Transaction, Object);
		}

		// The object stored in the map (the root map by default), read in a scope of its own.
		std::shared_ptr<FBFSchemaObject> Read(CrdtBranch* Map = nullptr, FBFSchemaReadReport* Report = nullptr)
		{
			return BFSchema::ReadObjectFromCrdtMap(Map != nullptr ? Map : Root(), Report);
		}

		// The nested map under Key of the root map.
		CrdtBranch* NestedMap(const char* Key)
		{
			FBFCrdtTransaction Transaction(false);
			CrdtOutput* Stored = crdt_map_get(Root(), Transaction.Get(), Key);
			CrdtBranch* Map = Stored != nullptr ? crdt_output_read_map(Stored) : nullptr;
			crdt_output_destroy(Stored);
			return Map;
		}

		// Deep-observer events on the root map while the test runs.
		struct FEventCounter
		{
			explicit FEventCounter(CrdtBranch* Root) : Subscription(crdt_observe_deep(Root, this, &FEventCounter::OnEvents)) {}
			~FEventCounter() { crdt_unobserve_deep(Subscription); }

			static void OnEvents(void* State, uint32_t Count, const CrdtEvent*)
			{
				static_cast<FEventCounter*>(State)->Events += Count;
			}

			CrdtSubscription* Subscription;
			uint32_t Events = 0;
		};

		std::unique_ptr<FBFScopedFeatureFlags> Flags;
		FAssertionHandler PreviousHandler = nullptr;
		FBrackenfoldCrdtModule* Module = nullptr;
		std::unique_ptr<PagePeer> Page;
	};
}
