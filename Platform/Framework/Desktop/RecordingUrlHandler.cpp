#include "Platform/Framework/Desktop/RecordingUrlHandler.h"

void FRecordingUrlHandler::OpenUrl(std::string_view Url)
{
	std::lock_guard Guard(Lock);
	OpenedUrls.emplace_back(Url);
}

std::vector<std::string> FRecordingUrlHandler::GetOpenedUrls() const
{
	std::lock_guard Guard(Lock);
	return OpenedUrls;
}
