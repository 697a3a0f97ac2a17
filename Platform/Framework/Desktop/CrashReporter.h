// The crash-reporting stand-in: messages with a level, tags, the reporting user, the crash
// context's game data and performance transactions. FCrashReporter::Get() is the process-wide
// one; the plain implementation prints to stderr.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/SentryLevel.h"
#include "Platform/Framework/Desktop/SentrySpan.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

struct FSentryUser
{
	std::string Id;
	std::string UserName;
	std::string Email;

	bool operator==(const FSentryUser&) const = default;
};

class ICrashReporter
{
public:
	static ICrashReporter& GetPlain();

	virtual ~ICrashReporter() = default;

	// The event id of the sent message; empty when nothing was sent.
	virtual std::string CaptureMessage(std::string_view Message, ESentryLevel Level) = 0;
	virtual void SetUser(const FSentryUser& User) = 0;
	// A tag set again replaces its value.
	virtual void SetTag(std::string_view Key, std::string_view Value) = 0;
	// Text that crash reports of the process carry under Key.
	virtual void SetGameData(std::string_view Key, std::string_view Value) = 0;
	// Null when the reporter does not measure.
	virtual std::shared_ptr<FSentryTransaction> StartTransaction(std::string_view Name, std::string_view Operation) = 0;
};

using FCrashReporter = TDesktopService<ICrashReporter>;

// Writes every call as one line to stderr.
class FPlainCrashReporter final : public ICrashReporter
{
public:
	std::string CaptureMessage(std::string_view Message, ESentryLevel Level) override;
	void SetUser(const FSentryUser& User) override;
	void SetTag(std::string_view Key, std::string_view Value) override;
	void SetGameData(std::string_view Key, std::string_view Value) override;
	std::shared_ptr<FSentryTransaction> StartTransaction(std::string_view Name, std::string_view Operation) override;

private:
	std::atomic<uint64> NextEventNumber{1};
};
