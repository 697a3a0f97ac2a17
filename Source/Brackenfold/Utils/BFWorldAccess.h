// BFWorldAccess: the application's objects reached from anything that lives in a world.
#pragma once

class UBFDataOwner;
class UBFFocusManager;
class UBFProjectData;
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
	// The data owner of the world's first player controller; null without a world, without a player
	// controller of the application's class, or without its data owner.
	UBFDataOwner* GetDataOwner(const UObject* WorldContext);
	// The data owner's current project; null where GetDataOwner is.
	UBFProjectData* GetProjectData(const UObject* WorldContext);
}
