/*
 * Runs the browser child and matches its messages to callers. SendCommand gives each command an id
 * and keeps its handler in PendingCommands until HandleMessage sees an answer with that id;
 * messages without an id are events and go to the listeners. The process callbacks only queue
 * game-thread tasks, so replies and events arrive when that queue is pumped. State decides whether
 * commands are sent or refused, and it must change before the process is stopped or waiting
 * commands are failed.
 */
#include "Platform/Browser/WebBrowserSingleton.h"

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Tasks/GameThread.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace
{
	FDevToolsReply FailedReply(std::string Reason)
	{
		FDevToolsReply Reply;
		Reply.Error = std::move(Reason);
		return Reply;
	}

	// A fresh, private folder in the temporary folder; empty when none can be made.
	std::filesystem::path MakeUserDataDir()
	{
		std::error_code Error;
		std::filesystem::path Base = std::filesystem::temp_directory_path(Error);
		if (Error)
		{
			Base = "/tmp";
		}
		// mkdtemp replaces the six X characters in place, so Template holds the real folder name
		// afterwards.
		std::string Template = (Base / "bf-browser-XXXXXX").string();
		if (!mkdtemp(Template.data()))
		{
			return {};
		}
		return Template;
	}
} // namespace

std::shared_ptr<FWebBrowserSingleton> FWebBrowserSingleton::Create(FWebBrowserSettings Settings)
{
	// Start needs weak_from_this, which works only when a shared_ptr owns the object. The
	// constructor is private, so make_shared cannot reach it.
	return std::shared_ptr<FWebBrowserSingleton>(new FWebBrowserSingleton(std::move(Settings)));
}

FWebBrowserSingleton::FWebBrowserSingleton(FWebBrowserSettings InSettings)
	: Settings(std::move(InSettings))
{
}

FWebBrowserSingleton::~FWebBrowserSingleton()
{
	// The child goes first, since it may still be using the folder removed next.
	Process.Stop(std::chrono::milliseconds(0));
	RemoveUserDataDir();
}

bool FWebBrowserSingleton::EnsureStarted()
{
	// Only one attempt is made: a failed start leaves Unavailable, and later calls return false
	// without waiting again.
	if (State == EState::NotStarted)
	{
		std::string Error;
		if (Start(Error))
		{
			State = EState::Running;
		}
		else
		{
			State = EState::Unavailable;
			Process.Stop(std::chrono::milliseconds(0));
			RemoveUserDataDir();
			std::fprintf(stderr, "WebBrowser: no browser (%s); running without the page view\n", Error.c_str());
		}
	}
	return State == EState::Running;
}

std::vector<std::string> FWebBrowserSingleton::BuildArguments() const
{
	return {"--remote-debugging-pipe", "--user-data-dir=" + UserDataDir.string(), "--no-first-run", "about:blank"};
}

bool FWebBrowserSingleton::Start(std::string& OutError)
{
	UserDataDir = MakeUserDataDir();
	if (UserDataDir.empty())
	{
		OutError = "no temporary folder for its profile";
		return false;
	}

	// Messages are handled on the game thread; a message that arrives after this object is gone
	// is dropped.
	std::weak_ptr<FWebBrowserSingleton> Weak = weak_from_this();
	auto OnMessage = [Weak](std::string Message) {
		EnqueueGameThreadTask([Weak, Message = std::move(Message)] {
			if (std::shared_ptr<FWebBrowserSingleton> Self = Weak.lock())
			{
				Self->HandleMessage(Message);
			}
		});
	};
	auto OnClosed = [Weak] {
		EnqueueGameThreadTask([Weak] {
			if (std::shared_ptr<FWebBrowserSingleton> Self = Weak.lock())
			{
				Self->HandleClosed();
			}
		});
	};
	if (!Process.Start(Settings.Executable, BuildArguments(), UserDataDir, OnMessage, OnClosed, OutError))
	{
		return false;
	}

	// SendCommand refuses unless the state is Running, so it is set for the first command and put
	// back below; EnsureStarted sets the final state.
	State = EState::Running;
	// The answer is handled by a queued task, so Product is still empty when Start returns.
	SendCommand("Browser.getVersion", nullptr, {}, [this](const FDevToolsReply& Reply) {
		if (Reply.bSuccess)
		{
			Product = Reply.Result->GetStringField("product");
		}
	});
	// Only the browser's own first answer is waited for here; other game-thread work waits for
	// the next pump, so starting never runs unrelated tasks re-entrantly.
	const auto Deadline = std::chrono::steady_clock::now() + Settings.StartTimeout;
	const bool bHeard = Process.WaitForMessage(0, Deadline);
	State = EState::NotStarted;
	// A wait that succeeds with no message counted is taken as the child having left; a failed
	// wait is the timeout.
	if (!bHeard || Process.GetMessageCount() == 0)
	{
		PendingCommands.clear();
		OutError = bHeard ? Settings.Executable + " left before answering"
						  : Settings.Executable + " did not answer within " + std::to_string(Settings.StartTimeout.count()) + " ms";
		return false;
	}
	return true;
}

void FWebBrowserSingleton::SendCommand(
	const std::string& Method, std::shared_ptr<FJsonObject> Params, const std::string& SessionId, FDevToolsReplyFunction OnReply)
{
	// Failures go through the task queue, so OnReply does not run inside SendCommand. Fail moves
	// OnReply away, which is why each use is followed by a return.
	auto Fail = [&](std::string Reason) {
		EnqueueGameThreadTask([OnReply = std::move(OnReply), Reason = std::move(Reason)] {
			if (OnReply)
			{
				OnReply(FailedReply(Reason));
			}
		});
	};
	if (State != EState::Running)
	{
		Fail("the browser is not running");
		return;
	}

	const int64 Id = NextCommandId++;
	auto Command = std::make_shared<FJsonObject>();
	Command->SetNumberField("id", static_cast<double>(Id));
	Command->SetStringField("method", Method);
	Command->SetObjectField("params", Params ? std::move(Params) : std::make_shared<FJsonObject>());
	if (!SessionId.empty())
	{
		Command->SetStringField("sessionId", SessionId);
	}
	std::string Text;
	if (!FJsonSerializer::Serialize(Command, Text))
	{
		Fail("the command " + Method + " cannot be written as JSON");
		return;
	}
	if (!Process.Write(Text))
	{
		Fail("the browser has closed its pipe");
		return;
	}
	// Storing the handler after the write loses no answer on the game thread, because
	// HandleMessage runs there as a later task. It also keeps commands that were never written out
	// of the map.
	PendingCommands.emplace(Id, std::move(OnReply));
}

void FWebBrowserSingleton::HandleMessage(const std::string& Message)
{
	std::shared_ptr<FJsonObject> Object;
	if (!FJsonSerializer::Deserialize(Message, Object) || !Object)
	{
		std::fprintf(stderr, "WebBrowser: ignored a message that is not a JSON object\n");
		return;
	}
	std::string SessionId;
	Object->TryGetStringField("sessionId", SessionId);

	int64 Id = 0;
	// An id marks an answer to a command; events carry none.
	if (Object->TryGetNumberField("id", Id))
	{
		auto Found = PendingCommands.find(Id);
		if (Found == PendingCommands.end())
		{
			return;
		}
		// Taken out of the map before the call, because the handler may send another command, and
		// that insertion can invalidate Found.
		FDevToolsReplyFunction OnReply = std::move(Found->second);
		PendingCommands.erase(Found);
		FDevToolsReply Reply;
		std::shared_ptr<FJsonObject> Error;
		if (Object->TryGetObjectField("error", Error))
		{
			Reply.Error = Error->GetStringField("message");
		}
		else
		{
			Reply.bSuccess = true;
			if (!Object->TryGetObjectField("result", Reply.Result))
			{
				// A successful reply thus has a Result object, so handlers can read it without a
				// null check.
				Reply.Result = std::make_shared<FJsonObject>();
			}
		}
		if (OnReply)
		{
			OnReply(Reply);
		}
		return;
	}

	std::string Method;
	if (Object->TryGetStringField("method", Method))
	{
		std::shared_ptr<FJsonObject> Params;
		if (!Object->TryGetObjectField("params", Params))
		{
			Params = std::make_shared<FJsonObject>();
		}
		// A listener may add or remove listeners; the ones present at the start are called.
		const auto Listeners = EventListeners;
		for (const auto& [Handle, Listener] : Listeners)
		{
			Listener(Method, Params, SessionId);
		}
	}
}

void FWebBrowserSingleton::HandleClosed()
{
	// After Shutdown the state is no longer Running, so an expected exit is not reported.
	if (State == EState::Running)
	{
		State = EState::Unavailable;
		std::fprintf(stderr, "WebBrowser: the browser has left; running without the page view\n");
	}
	FailPendingCommands("the browser has left");
}

void FWebBrowserSingleton::FailPendingCommands(const std::string& Reason)
{
	// The handlers run from a local map, so one that sends a command cannot change the map being
	// walked. The clear below is needed because a moved-from map has no guaranteed content.
	auto Pending = std::move(PendingCommands);
	PendingCommands.clear();
	for (auto& [Id, OnReply] : Pending)
	{
		if (OnReply)
		{
			OnReply(FailedReply(Reason));
		}
	}
}

int32 FWebBrowserSingleton::AddEventListener(FEventFunction Listener)
{
	const int32 Handle = NextListenerHandle++;
	EventListeners.emplace_back(Handle, std::move(Listener));
	return Handle;
}

void FWebBrowserSingleton::RemoveEventListener(int32 Handle)
{
	std::erase_if(EventListeners, [Handle](const auto& Entry) { return Entry.first == Handle; });
}

bool FWebBrowserSingleton::PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
	const auto Deadline = std::chrono::steady_clock::now() + Timeout;
	for (;;)
	{
		// Read before the tasks run, so a message that arrives during the pump still counts as new
		// for the wait below.
		const uint64 Seen = Process.GetMessageCount();
		ProcessGameThreadTasks();
		if (Done())
		{
			return true;
		}
		// Work queued by the tasks just run is handled before the loop waits or gives up.
		if (HasPendingGameThreadTasks())
		{
			continue;
		}
		// Without a browser nothing more can arrive.
		if (State != EState::Running || std::chrono::steady_clock::now() >= Deadline)
		{
			return false;
		}
		Process.WaitForMessage(Seen, Deadline);
	}
}

void FWebBrowserSingleton::Shutdown()
{
	if (State == EState::Running)
	{
		// Must come before the state changes, since SendCommand refuses once it is not Running.
		SendCommand("Browser.close", nullptr, {}, nullptr);
	}
	// Set before the handlers are failed, so a command sent from one of them is refused, and
	// EnsureStarted no longer starts a child.
	State = EState::ShutDown;
	Process.Stop(Settings.CloseGrace);
	FailPendingCommands("the browser was shut down");
	RemoveUserDataDir();
}

void FWebBrowserSingleton::RemoveUserDataDir()
{
	if (!UserDataDir.empty())
	{
		std::error_code Ignored;
		std::filesystem::remove_all(UserDataDir, Ignored);
		// Clearing the path makes a second call do nothing, as when the destructor follows
		// Shutdown.
		UserDataDir.clear();
	}
}
