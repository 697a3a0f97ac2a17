// A file dialog shell for tests: keeps every request and answers from a queue of scripted
// results; cancels when the queue is empty.
#pragma once

#include "Platform/Framework/Desktop/FileDialogShell.h"

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

class FRecordingFileDialogShell final : public IFileDialogShell
{
public:
	std::optional<FFileDialogResult> Show(const FFileDialogRequest& Request) override;

	// std::nullopt scripts a cancelled dialog.
	void QueueResult(std::optional<FFileDialogResult> Result);
	std::vector<FFileDialogRequest> GetRequests() const;

private:
	mutable std::mutex Lock;
	std::deque<std::optional<FFileDialogResult>> Results;
	std::vector<FFileDialogRequest> Requests;
};
