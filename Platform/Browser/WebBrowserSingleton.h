// The one headless browser of the program, driven over the DevTools protocol. It starts the
// browser child on first use; answers and events are handled on the game thread, where every
// callback runs. Without a browser (missing, or silent at start) it says so once on stderr and
// every command fails, so the program runs on without a page.
#pragma once

#include "Platform/Browser/BrowserProcess.h"
#include "Platform/Browser/DevToolsReply.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonObject.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FWebBrowserSettings
{
	// Looked up on PATH.
	std::string Executable = "chromium-headless-shell";
	// How long the browser may take to answer its first command.
	std::chrono::milliseconds StartTimeout{10000};
	// How long Browser.close may take before the child is killed.
	std::chrono::milliseconds CloseGrace{2000};
};

class FWebBrowserSingleton : public std::enable_shared_from_this<FWebBrowserSingleton>
{
public:
	// Runs on the game thread for every event: its method, parameters and the session it belongs
	// to (empty for the browser's own).
	using FEventFunction =
		std::function<void(const std::string& Method, const std::shared_ptr<FJsonObject>& Params, const std::string& SessionId)>;

	static std::shared_ptr<FWebBrowserSingleton> Create(FWebBrowserSettings Settings = {});
	~FWebBrowserSingleton();

	// Starts the browser if this is the first use; true while it runs. Blocks until the browser
	// answers or the start timeout passes.
	bool EnsureStarted();
	bool IsRunning() const { return State == EState::Running; }
	// The browser's product name from its first answer, e.g. "HeadlessChrome/156.0...".
	const std::string& GetProduct() const { return Product; }
	const std::filesystem::path& GetUserDataDir() const { return UserDataDir; }
	// The browser child's process id while it runs, else -1.
	int32 GetBrowserPid() const { return Process.GetChildPid(); }

	// Sends a command (to the browser, or to a page's session) and calls OnReply on the game thread
	// with its answer. Without a browser the reply is a failure, delivered at the next pump.
	void SendCommand(
		const std::string& Method, std::shared_ptr<FJsonObject> Params, const std::string& SessionId, FDevToolsReplyFunction OnReply);

	// Listeners are called in the order they were added; the handle removes one.
	int32 AddEventListener(FEventFunction Listener);
	void RemoveEventListener(int32 Handle);

	// Pumps the game thread until Done() holds or Timeout passes, waiting for the browser between
	// pumps instead of spinning. Only the game thread may call it.
	bool PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout);

	// Browser.close, then up to the close grace for the child to leave before it is killed and
	// reaped; commands still waiting fail. The browser is not started again.
	void Shutdown();

private:
	enum class EState : uint8
	{
		NotStarted,
		Running,
		Unavailable,
		ShutDown,
	};

	explicit FWebBrowserSingleton(FWebBrowserSettings InSettings);
	bool Start(std::string& OutError);
	void HandleMessage(const std::string& Message);
	void HandleClosed();
	void FailPendingCommands(const std::string& Reason);
	std::vector<std::string> BuildArguments() const;
	void RemoveUserDataDir();

	FWebBrowserSettings Settings;
	EState State = EState::NotStarted;
	FBrowserProcess Process;
	std::filesystem::path UserDataDir;
	std::string Product;
	int64 NextCommandId = 1;
	std::unordered_map<int64, FDevToolsReplyFunction> PendingCommands;
	std::vector<std::pair<int32, FEventFunction>> EventListeners;
	int32 NextListenerHandle = 1;
};
