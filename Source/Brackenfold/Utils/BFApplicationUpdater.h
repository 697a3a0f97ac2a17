// IBFApplicationUpdater: what the application asks of the module that updates it ("BrackenfoldAutoUpdate"),
// which is built above this one and found by name at run time.
#pragma once

class IBFApplicationUpdater
{
public:
	static constexpr const char* ModuleName = "BrackenfoldAutoUpdate";

	virtual ~IBFApplicationUpdater() = default;
	// Looks for an update with the updater's own dialogs.
	virtual void CheckForUpdatesWithUI() = 0;
};
