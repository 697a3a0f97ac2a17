// For tests: a recording crash reporter installed for the life of the object, read back as the
// texts of the assertion reports made since the last read.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"

#include <string>
#include <vector>

class FBFRecordedReports
{
public:
	std::vector<std::string> Take()
	{
		std::vector<std::string> Texts;
		const std::vector<FRecordedSentryMessage> Messages = CrashReporter.GetMessages();
		for (std::size_t Index = NumTaken; Index < Messages.size(); ++Index)
		{
			Texts.push_back(Messages[Index].Message);
		}
		NumTaken = Messages.size();
		return Texts;
	}

	const FRecordingCrashReporter& GetCrashReporter() const { return CrashReporter; }

private:
	FRecordingCrashReporter CrashReporter;
	TScopedDesktopService<ICrashReporter> Scope{CrashReporter};
	std::size_t NumTaken = 0;
};
