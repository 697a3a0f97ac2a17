// BFWorldAccess: the application's services reached from anything that lives in a world, walked
// afresh on each call: the world's first player controller (the application's controller) holds
// the data owner, the tools manager and the asset caches; the game instance holds the tuneables.
//
// The operations without "OrNull" are for objects that only exist while the application's
// controller does (the data-visualisation actors): a missing service is a fault there, reported as
// a failed assertion, and the caller gets null and must stop.
#pragma once

#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"

class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFFocusManager;
class UBFMeshAssetCache;
class UBFProjectData;
class UBFStyleManager;
class UBFToolsManagerComponent;
class UBFTuneables;
class UObject;
struct FBFTheme;

namespace BFWorldAccess
{
	// The data owner of the world's first player controller.
	UBFDataOwner* GetDataOwner(const UObject* WorldContext);
	// The same; null without a world, without the application's controller or without its data owner.
	UBFDataOwner* GetDataOwnerOrNull(const UObject* WorldContext);
	UBFDataObjectChangeBroker* GetChangeBroker(const UObject* WorldContext);
	// The focus manager of the tools manager of the controller the object lives in, else of the
	// world's first player controller.
	UBFFocusManager* GetFocusManager(const UObject* WorldContext);
	// The same; null where there is none (a project outside a controller).
	UBFFocusManager* GetFocusManagerOrNull(const UObject* WorldContext);
	// The tools manager of the world's first player controller; null without one.
	UBFToolsManagerComponent* GetToolsManagerOrNull(const UObject* WorldContext);
	UBFMeshAssetCache* GetMeshAssetCache(const UObject* WorldContext);
	UBFStyleManager* GetStyleManager(const UObject* WorldContext);
	// The same; also null while the controller is being destroyed.
	UBFStyleManager* GetStyleManagerOrNull(const UObject* WorldContext);
	// The style manager's current theme (the dark one in dark mode).
	const FBFTheme* GetTheme(const UObject* WorldContext);
	// Analytical when there is no style manager.
	EBFModelDisplayMode GetModelDisplayMode(const UObject* WorldContext);
	// The tuneables asset of the world's game instance.
	const UBFTuneables* GetTuneables(const UObject* WorldContext);
	// The tuning values in force for the object's world: the tuneables' class defaults until a game
	// instance supplies its own asset.
	const UBFTuneables* GetTuneablesOfObject(const UObject* Object);
	// The data owner's current project; null where GetDataOwnerOrNull is.
	UBFProjectData* GetProjectData(const UObject* WorldContext);
}
