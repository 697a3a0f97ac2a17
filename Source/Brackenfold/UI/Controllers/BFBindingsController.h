// UBFBindingsController: the base of the HTML controllers that follow data, selection and tool
// events while their UI is active. Their callbacks are bound weakly, so a destroyed controller's
// callback does nothing.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/UI/Controllers/BFControllerUpdates.h"
#include "Source/Brackenfold/UI/Controllers/BFWatchedObjectBinding.h"

#include <memory>

class UBFSelectionData;
class UBFToolsManagerComponent;

class UBFBindingsController : public UObject
{
	DECLARE_CLASS(UBFBindingsController, UObject)

public:
	virtual void BindDataEvents() {}
	virtual void UnbindDataEvents() {}

	void SendUpdate();
	void QueueDebouncedUpdate();
	void RebindWatchedObjects(const std::vector<FBFSelectionKey>& Keys);

	// What the controllers listen to.
	TWeakObjectPtr<UBFSelectionData> SelectionData;
	TWeakObjectPtr<UBFToolsManagerComponent> ToolsManager;
	std::shared_ptr<IBFControllerUpdates> Updates;
	std::shared_ptr<IBFWatchedObjectBinding> WatchedObjects;
};
