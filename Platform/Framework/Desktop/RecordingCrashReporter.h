// A crash reporter for tests: keeps every call; safe to use from several threads.
#pragma once

#include "Platform/Framework/Desktop/CrashReporter.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

struct FRecordedSentryMessage
{
	std::string Message;
	ESentryLevel Level = ESentryLevel::Debug;

	bool operator==(const FRecordedSentryMessage&) const = default;
};

class FRecordingCrashReporter final : public ICrashReporter
{
public:
	std::string CaptureMessage(std::string_view Message, ESentryLevel Level) override;
	void SetUser(const FSentryUser& User) override;
	void SetTag(std::string_view Key, std::string_view Value) override;
	void SetGameData(std::string_view Key, std::string_view Value) override;
	std::shared_ptr<FSentryTransaction> StartTransaction(std::string_view Name, std::string_view Operation) override;

	std::vector<FRecordedSentryMessage> GetMessages() const;
	std::optional<FSentryUser> GetUser() const;
	// In the order the keys were first set.
	std::vector<std::pair<std::string, std::string>> GetTags() const;
	std::optional<std::string> FindGameData(std::string_view Key) const;
	std::vector<std::shared_ptr<FSentryTransaction>> GetTransactions() const;
	// Operations of the spans of every transaction in the order they finished.
	std::vector<std::string> GetFinishedOperations() const;

private:
	mutable std::mutex Lock;
	std::vector<FRecordedSentryMessage> Messages;
	std::optional<FSentryUser> User;
	std::vector<std::pair<std::string, std::string>> Tags;
	std::vector<std::pair<std::string, std::string>> GameData;
	std::vector<std::shared_ptr<FSentryTransaction>> Transactions;
	// Shared with the spans, which may outlive the reporter.
	struct FFinishLog
	{
		std::mutex Lock;
		std::vector<std::string> Operations;
	};
	std::shared_ptr<FFinishLog> FinishLog = std::make_shared<FFinishLog>();
};
