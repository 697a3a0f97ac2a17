// A URL handler for tests: keeps every URL it was asked to open.
#pragma once

#include "Platform/Framework/Desktop/UrlHandler.h"

#include <mutex>
#include <string>
#include <vector>

class FRecordingUrlHandler final : public IUrlHandler
{
public:
	void OpenUrl(std::string_view Url) override;
	std::vector<std::string> GetOpenedUrls() const;

private:
	mutable std::mutex Lock;
	std::vector<std::string> OpenedUrls;
};
