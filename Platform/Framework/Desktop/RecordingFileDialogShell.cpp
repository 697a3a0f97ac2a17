#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"

std::optional<FFileDialogResult> FRecordingFileDialogShell::Show(const FFileDialogRequest& Request)
{
	std::lock_guard Guard(Lock);
	Requests.push_back(Request);
	if (Results.empty())
	{
		return std::nullopt;
	}
	std::optional<FFileDialogResult> Result;
	// Swapped out rather than moved: the optimiser warns of a moved optional as maybe uninitialised.
	Result.swap(Results.front());
	Results.pop_front();
	return Result;
}

void FRecordingFileDialogShell::QueueResult(std::optional<FFileDialogResult> Result)
{
	std::lock_guard Guard(Lock);
	Results.push_back(std::move(Result));
}

std::vector<FFileDialogRequest> FRecordingFileDialogShell::GetRequests() const
{
	std::lock_guard Guard(Lock);
	return Requests;
}
