// UWorldSubsystem: an object made once for each world, right after the world is created, and
// deinitialised when the world is destroyed. Every non-abstract subclass linked into the program
// gets one instance per world (in the order of their class paths), unless ShouldCreateSubsystem
// declines.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectMacros.h"

class UWorld;

// What Initialize is handed; a placeholder for the collection that would let one subsystem
// initialise another first.
class FSubsystemCollectionBase
{
};

class UWorldSubsystem : public UObject
{
	DECLARE_CLASS(UWorldSubsystem, UObject)

public:
	virtual bool ShouldCreateSubsystem(UObject* Outer) const
	{
		(void)Outer;
		return true;
	}
	virtual void Initialize(FSubsystemCollectionBase& Collection) { (void)Collection; }
	virtual void Deinitialize() {}

	// The world is the subsystem's outer.
	UWorld* GetWorld() const override;
};
