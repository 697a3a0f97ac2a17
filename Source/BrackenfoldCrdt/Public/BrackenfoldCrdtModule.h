// The shared-state module: at start-up it starts the loopback collaboration server, registers this
// client under the schema version and publishes the server's address; it owns the process's one
// shared-state document, into which the library hands the documents the page makes current.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include <string>
#include <string_view>
#include <vector>

// "ws://127.0.0.1:<port>" once the module has started its server; empty before, and when the
// server could not start.
extern std::string GCrdtServerUrl;

class FBrackenfoldCrdtModule final : public IModuleInterface
{
public:
	static constexpr const char* ModuleName = "BrackenfoldCrdt";

	~FBrackenfoldCrdtModule() override;

	void StartupModule() override;
	void ShutdownModule() override;

	// The loaded module, or null.
	static FBrackenfoldCrdtModule* Get();

	// Lets the page's websocket connections, which carry this Origin header, into the server.
	// Nothing happens while no server runs.
	void AllowOrigin(const std::string& Origin);

	// The library's callback for a document connection that is ready; runs on a library thread.
	static void OnSharedDocumentReady(CrdtDocumentHandle* Handle);

	// Asks the library for the bytes of the current document once the page's copy carries this
	// save's time stamp; nothing without a current document. The bytes reach OnDocumentBytesReady.
	void SaveDocument(uint32 TimestampSeconds);
	// The library's callback with a saved document's bytes; runs on a library thread.
	static void OnDocumentBytes(const uint8_t* Bytes, uint32_t Length);
	// Hands the bytes to OnDocumentBytesReady on the game thread. Empty bytes are the signal that
	// the save failed: nothing may be written then.
	static void DeliverSavedBytes(std::vector<uint8> Bytes);

	// Bound by the data owner to its handler of saved document bytes; run on the game thread.
	TDelegate<void(const std::vector<uint8>&)> OnDocumentBytesReady;
	FSharedStateDocument Document;
	// All zero before start-up, after shut-down and when the server did not start.
	CrdtServerRecord Server{};

};
