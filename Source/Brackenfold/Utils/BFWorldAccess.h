// BFWorldAccess: the application's objects reached from anything that lives in a world.
#pragma once

class UBFFocusManager;
class UBFTuneables;
class UObject;

namespace BFWorldAccess
{
	// The focus manager of the tools manager of the player controller the object lives in, else of the
	// world's first player controller; null when there is none.
	UBFFocusManager* GetFocusManager(const UObject* WorldContext);
	// The tuning values in force for the object's world: the tuneables' class defaults until a game
	// instance supplies its own asset.
	const UBFTuneables* GetTuneablesOfObject(const UObject* Object);
}
