// Holds a critical section for the rest of the scope, or until Unlock.
#pragma once

#include "Platform/Tasks/CriticalSection.h"

class FScopeLock
{
public:
	explicit FScopeLock(FCriticalSection* InSyncObject)
		: SyncObject(InSyncObject)
	{
		SyncObject->Lock();
	}

	~FScopeLock() { Unlock(); }

	FScopeLock(const FScopeLock&) = delete;
	FScopeLock& operator=(const FScopeLock&) = delete;

	void Unlock()
	{
		if (SyncObject != nullptr)
		{
			SyncObject->Unlock();
			SyncObject = nullptr;
		}
	}

private:
	FCriticalSection* SyncObject;
};
