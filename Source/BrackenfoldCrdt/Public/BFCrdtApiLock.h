// A scoped record of why this process is using the collaboration library's interface. It does not
// exclude anyone: the document's phases keep the users apart, and a guard taken while another
// reason is still set reports the overlap and then takes over.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFCrdtLockReason : int32
{
	None = 0,
	AdoptionFreeCurrent = 1,
	AdoptionFreePending = 2,
	AdoptionObserve = 3,
	SaveSynchronously = 4,
	OutgoingResolve = 6,
	OutgoingCommit = 7,
	Pump = 8,
	Incoming = 9,
	ResolveChangedPath = 11,
	Shutdown = 12,
	ReadProjectSnapshot = 13,
};

class FBFCrdtApiLock
{
public:
	explicit FBFCrdtApiLock(EBFCrdtLockReason Reason) { Take(Reason); }
	~FBFCrdtApiLock() { Release(); }
	FBFCrdtApiLock(const FBFCrdtApiLock&) = delete;
	FBFCrdtApiLock& operator=(const FBFCrdtApiLock&) = delete;

	// For stretches that set and clear the reason without a guard. Both do nothing while the
	// shared-state module is not loaded.
	static void Take(EBFCrdtLockReason Reason);
	// Clears the reason, whoever set it.
	static void Release();
};
