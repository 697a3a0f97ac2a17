#include "Platform/Framework/Desktop/RecordingCrashReporter.h"

#include <algorithm>

namespace
{
void SetOrReplace(std::vector<std::pair<std::string, std::string>>& Pairs, std::string_view Key, std::string_view Value)
{
	auto Found = std::find_if(Pairs.begin(), Pairs.end(), [&](const auto& Pair) { return Pair.first == Key; });
	if (Found != Pairs.end())
	{
		Found->second = std::string(Value);
		return;
	}
	Pairs.emplace_back(std::string(Key), std::string(Value));
}
}

std::string FRecordingCrashReporter::CaptureMessage(std::string_view Message, ESentryLevel Level)
{
	std::lock_guard Guard(Lock);
	Messages.push_back({std::string(Message), Level});
	return "recorded-" + std::to_string(Messages.size());
}

void FRecordingCrashReporter::SetUser(const FSentryUser& InUser)
{
	std::lock_guard Guard(Lock);
	User = InUser;
}

void FRecordingCrashReporter::SetTag(std::string_view Key, std::string_view Value)
{
	std::lock_guard Guard(Lock);
	SetOrReplace(Tags, Key, Value);
}

void FRecordingCrashReporter::SetGameData(std::string_view Key, std::string_view Value)
{
	std::lock_guard Guard(Lock);
	SetOrReplace(GameData, Key, Value);
}

std::shared_ptr<FSentryTransaction> FRecordingCrashReporter::StartTransaction(std::string_view Name, std::string_view Operation)
{
	auto Transaction = std::make_shared<FSentryTransaction>(Name, Operation, [Log = FinishLog](const FSentrySpan& Span) {
		std::lock_guard LogGuard(Log->Lock);
		Log->Operations.push_back(Span.GetOperation());
	});
	std::lock_guard Guard(Lock);
	Transactions.push_back(Transaction);
	return Transaction;
}

std::vector<FRecordedSentryMessage> FRecordingCrashReporter::GetMessages() const
{
	std::lock_guard Guard(Lock);
	return Messages;
}

std::optional<FSentryUser> FRecordingCrashReporter::GetUser() const
{
	std::lock_guard Guard(Lock);
	return User;
}

std::vector<std::pair<std::string, std::string>> FRecordingCrashReporter::GetTags() const
{
	std::lock_guard Guard(Lock);
	return Tags;
}

std::optional<std::string> FRecordingCrashReporter::FindGameData(std::string_view Key) const
{
	std::lock_guard Guard(Lock);
	auto Found = std::find_if(GameData.begin(), GameData.end(), [&](const auto& Pair) { return Pair.first == Key; });
	return Found != GameData.end() ? std::optional<std::string>(Found->second) : std::nullopt;
}

std::vector<std::shared_ptr<FSentryTransaction>> FRecordingCrashReporter::GetTransactions() const
{
	std::lock_guard Guard(Lock);
	return Transactions;
}

std::vector<std::string> FRecordingCrashReporter::GetFinishedOperations() const
{
	std::lock_guard Guard(FinishLog->Lock);
	return FinishLog->Operations;
}
