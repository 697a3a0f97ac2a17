// The interface every module implements: a named unit of the application that the module manager
// starts once and shuts down once.
#pragma once

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Runs when the module manager loads the module, before anyone can reach it by name.
	virtual void StartupModule() {}
	// Runs once when the module is unloaded, before it is destroyed.
	virtual void ShutdownModule() {}

	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

// A module with no start-up or shut-down code of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
