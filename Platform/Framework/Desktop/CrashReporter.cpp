#include "Platform/Framework/Desktop/CrashReporter.h"

#include <cinttypes>
#include <cstdio>

ICrashReporter& ICrashReporter::GetPlain()
{
	static FPlainCrashReporter Plain;
	return Plain;
}

namespace
{
void PrintLine(const std::string& Line)
{
	std::fprintf(stderr, "CrashReporter: %s\n", Line.c_str());
}
}

std::string FPlainCrashReporter::CaptureMessage(std::string_view Message, ESentryLevel Level)
{
	PrintLine(std::string(LexToString(Level)) + ": " + std::string(Message));
	char EventId[33];
	std::snprintf(EventId, sizeof(EventId), "%032" PRIx64, NextEventNumber.fetch_add(1));
	return EventId;
}

void FPlainCrashReporter::SetUser(const FSentryUser& User)
{
	PrintLine("user " + User.Id + " " + User.UserName + " <" + User.Email + ">");
}

void FPlainCrashReporter::SetTag(std::string_view Key, std::string_view Value)
{
	PrintLine("tag " + std::string(Key) + "=" + std::string(Value));
}

void FPlainCrashReporter::SetGameData(std::string_view Key, std::string_view Value)
{
	PrintLine("game data " + std::string(Key) + "=" + std::string(Value));
}

std::shared_ptr<FSentryTransaction> FPlainCrashReporter::StartTransaction(std::string_view Name, std::string_view Operation)
{
	PrintLine("transaction " + std::string(Name) + " (" + std::string(Operation) + ") started");
	return std::make_shared<FSentryTransaction>(Name, Operation, [](const FSentrySpan& Span) {
		PrintLine("span " + Span.GetOperation() + " finished");
	});
}
