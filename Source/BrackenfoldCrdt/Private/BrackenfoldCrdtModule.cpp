/*
 * Runs the collaboration server for the module's lifetime and passes its documents and saved bytes
 * on to the application. StartupModule starts the server, opens registration and publishes the
 * address; ShutdownModule undoes this in reverse. The library calls back through static functions,
 * which find the module through GStartedModule. New document handles are queued under a lock, and
 * saved bytes are copied and sent on to the game thread.
 */
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"

#include "Platform/Browser/UrlOrigin.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Tasks/GameThread.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtConsoleVariables.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtWrapperStructs.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"

#include <atomic>
#include <cstdio>

// Empty while no server runs.
std::string GCrdtServerUrl;

TAutoConsoleVariable<int32> CVarInactivityBeforeOutgoingUpdateMs("bf.Vell.InactivityBeforeOutgoingUpdateMs", 100,
	"How many MS of user inactivity before updating the CRDT from the CAD document.");
TAutoConsoleVariable<bool> CVarCrdtUpdatesActive(
	"bf.Performance.CrdtUpdatesActive", true, "crdt updates to/from brackenfold are active");

// Registered here, in the file the module table makes the linker keep.
IMPLEMENT_EXTERNAL_STRUCT(AssemblyTypeWrapper, "/Script/BrackenfoldCrdt")
{
	Struct.Property("Value", &AssemblyTypeWrapper::Value);
}

IMPLEMENT_EXTERNAL_STRUCT(DimensionalityWrapper, "/Script/BrackenfoldCrdt")
{
	Struct.Property("Value", &DimensionalityWrapper::Value);
}

IMPLEMENT_EXTERNAL_STRUCT(NotchTypeWrapper, "/Script/BrackenfoldCrdt")
{
	Struct.Property("Value", &NotchTypeWrapper::Value);
}

IMPLEMENT_MODULE(FBrackenfoldCrdtModule, BrackenfoldCrdt)

namespace
{
	// The started module, for the library's callbacks: also while the module shuts down and is no
	// longer reachable by name, so that handles handed over then are still freed.
	std::atomic<FBrackenfoldCrdtModule*> GStartedModule{nullptr};
}

FBrackenfoldCrdtModule::~FBrackenfoldCrdtModule() = default;

FBrackenfoldCrdtModule* FBrackenfoldCrdtModule::Get()
{
	static const std::string Name(ModuleName);
	return static_cast<FBrackenfoldCrdtModule*>(FModuleManager::Get().GetModule(Name));
}

FSharedStateDocument* FSharedStateDocument::Get()
{
	FBrackenfoldCrdtModule* Module = FBrackenfoldCrdtModule::Get();
	return Module != nullptr ? &Module->Document : nullptr;
}

std::unique_ptr<char[]> FSharedStateDocument::GetSchemaVersionUtf8()
{
	const std::string_view Version = BFSchema::SchemaVersion;
	// One byte more than the text, since a string_view promises no terminator: a version of 5
	// characters takes 6 bytes.
	auto Block = std::make_unique<char[]>(Version.size() + 1);
	Version.copy(Block.get(), Version.size());
	Block[Version.size()] = '\0';
	return Block;
}

void FBrackenfoldCrdtModule::StartupModule()
{
	// Set before the server starts: a handle arriving while no module is stored would be ignored
	// by OnSharedDocumentReady.
	GStartedModule.store(this);
	uint32 Port = 0;
	// For example, -vellhostport=9000 asks for port 9000; without the switch the library picks the
	// start itself.
	if (FParse::Value(FCommandLine::Get(), "-vellhostport=", Port))
	{
		Server = crdt_server_start_on_port(Port);
	}
	else
	{
		Server = crdt_server_start();
	}
	if (Server.url == nullptr)
	{
		// The library has said why on stderr; the application runs on without shared documents.
		Server = CrdtServerRecord{};
		GCrdtServerUrl.clear();
		std::fprintf(stderr, "BrackenfoldCrdt: the collaboration server did not start; shared documents stay off\n");
		return;
	}
	// Held in a local so that the text outlives the registration call that receives its raw
	// pointer.
	const std::unique_ptr<char[]> SchemaVersion = FSharedStateDocument::GetSchemaVersionUtf8();
	(void)crdt_server_open_registration(&Server, SchemaVersion.get(), &FBrackenfoldCrdtModule::OnSharedDocumentReady);
	GCrdtServerUrl = Server.url;
	// The browser widget hands the address to the page, and only the page's origin may connect.
	ULocalWebBrowserWidget::LocalServerUrl = GCrdtServerUrl;
	AllowOrigin(FUrlOrigin::Of(ULocalWebBrowserWidget::GetPageBaseUrl()));
}

void FBrackenfoldCrdtModule::ShutdownModule()
{
	// The document goes first, while the server it belongs to is still running.
	Document.Shutdown();
	// Handles handed over while the document shut down.
	Document.FreePendingHandles();
	if (Server.url != nullptr)
	{
		crdt_server_stop(Server);
	}
	// A null url is the sign of no server for AllowOrigin and SaveDocument, which do nothing from
	// here on.
	Server = CrdtServerRecord{};
	GCrdtServerUrl.clear();
	// Cleared last; a callback after this queues no handle and leaves the save count alone.
	GStartedModule.store(nullptr);
}

void FBrackenfoldCrdtModule::AllowOrigin(const std::string& Origin)
{
	if (Server.url != nullptr && !Origin.empty())
	{
		crdt_server_allow_origin(&Server, Origin.c_str());
	}
}

void FBrackenfoldCrdtModule::OnSharedDocumentReady(CrdtDocumentHandle* Handle)
{
	FBrackenfoldCrdtModule* Module = GStartedModule.load();
	if (Module == nullptr || Handle == nullptr)
	{
		return;
	}
	// Only queues the handle; the lock is needed because the library may call from a thread of its
	// own.
	FScopeLock Lock(&Module->Document.HandoverLock);
	Module->Document.PendingHandles.push_back(Handle);
}

void FBrackenfoldCrdtModule::SaveDocument(uint32 TimestampSeconds)
{
	if (Document.CurrentHandle == nullptr || Server.url == nullptr)
	{
		return;
	}
	// Counted before the call, because OnDocumentBytes may run before it returns and takes nothing
	// off a count of 0.
	++Document.SavesWaiting;
	(void)crdt_document_save(TimestampSeconds, &Server, Document.CurrentHandle, &FBrackenfoldCrdtModule::OnDocumentBytes);
}

void FBrackenfoldCrdtModule::OnDocumentBytes(const uint8_t* Bytes, uint32_t Length)
{
	// The bytes are the library's only during this call: copied whole.
	std::vector<uint8> Copy;
	if (Bytes != nullptr && Length != 0)
	{
		Copy.assign(Bytes, Bytes + Length);
	}
	if (FBrackenfoldCrdtModule* Module = GStartedModule.load())
	{
		int32 Waiting = Module->Document.SavesWaiting.load();
		// A failed exchange reloads Waiting, so the test is repeated on the fresh count and it
		// cannot drop below 0. With a count of 1 and two callbacks at once, one brings it to 0 and
		// the other stops.
		while (Waiting > 0 && !Module->Document.SavesWaiting.compare_exchange_weak(Waiting, Waiting - 1))
		{
		}
	}
	if (Copy.empty())
	{
		FDebug::EnsureFailedf("Bytes", __FILE__, __LINE__, "The shared document was saved as no bytes; the save failed and nothing is written.");
	}
	// Reached for an empty copy too, so a bound listener still hears that the save has ended.
	DeliverSavedBytes(std::move(Copy));
}

void FBrackenfoldCrdtModule::DeliverSavedBytes(std::vector<uint8> Bytes)
{
	// The task owns the bytes, as the caller's vector is gone by the time it runs.
	EnqueueGameThreadTask([Bytes = std::move(Bytes)]
		{
			// Looked up again when the task runs instead of being captured, since the module may
			// have been unloaded in between.
			FBrackenfoldCrdtModule* Module = Get();
			if (Module != nullptr && Module->OnDocumentBytesReady.IsBound())
			{
				Module->OnDocumentBytesReady.Execute(Bytes);
			}
		});
}
