// IBFLifecycleEventHook: a hook that BindDataEvents starts: first asked for the spatial data it
// follows, then to bind its events.
#pragma once

#include "Source/Brackenfold/Data/Interfaces/BFBaseDataHook.h"

class IBFHasSpatialData;

class UBFLifecycleEventHook : public UBFBaseDataHook
{
	DECLARE_CLASS(UBFLifecycleEventHook, UBFBaseDataHook)
};

class IBFLifecycleEventHook : public IBFBaseDataHook
{
	DECLARE_INTERFACE(IBFLifecycleEventHook, UBFLifecycleEventHook)

public:
	virtual void BindHookEvents() {}
	virtual IBFHasSpatialData* GetHookedSpatialData() { return nullptr; }
};
