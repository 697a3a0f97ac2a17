// FBFVisibilityManager: the game-thread service through which every change of the visibility layers
// passes. It holds no layer state of its own: the state lives in the current project's visibility
// state owner, so replacing the project (or undoing) replaces it. Listeners hear two events: one when
// the layer set changed, one when anything deciding what is visible may have changed.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <optional>
#include <vector>

class UBFDataOwner;
class UObject;
struct FBFVisibilityState;
struct FBFVisibleLayers;

class FBFVisibilityManager
{
public:
	explicit FBFVisibilityManager(UBFDataOwner* InDataOwner);

	// The installed manager; stops the program before the data owner installed it.
	static FBFVisibilityManager& Get();

	// False when the editability flag is on and one of the objects lies on a layer that is not
	// editable. Null entries are skipped.
	static bool AreObjectsEditable(const std::vector<UObject*>& Objects);

	// The undoable entry point ("Setting visible layers"); true when the layers changed.
	static bool SetVisibleLayers(const FBFVisibleLayers& NewLayers);
	// Runs the per-layer handlers of the changed layers (every layer when forced), stores the layers
	// and, when they changed or bForce is set, tells both events. True when changed.
	static bool SetVisibleLayersInternal(FBFVisibilityManager& Manager, const FBFVisibleLayers& NewLayers, bool bForce);
	// Applies the flags to each listed layer in turn (Undefined is skipped); no undo step.
	static void SetLayerFlags(
		const std::vector<EBFVisibilityLayerName>& Layers, std::optional<bool> bVisible, std::optional<bool> bEditable);

	static void NotifyVisibilityPossiblyChanged();
	static void NotifyVisibilitySettingsChanged();

	// A copy of the current project's visibility state.
	static FBFVisibilityState GetVisibilityState();

	UBFDataOwner* GetDataOwner() const { return DataOwner.Get(); }

	TBFNamedEvent<> OnVisibilityPossiblyChanged;
	TBFNamedEvent<> OnVisibilitySettingsChanged;

private:
	TWeakObjectPtr<UBFDataOwner> DataOwner;
};
