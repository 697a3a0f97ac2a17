// FBFOverlayManager: the on-screen overlays of the polylines whose role has one (the measures),
// and the floaties that label the model. One per data owner, reached as an initialised singleton.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFBaseDataObject;
class UBFDataOwner;

class FBFOverlayManager
{
public:
	FBFOverlayManager();

	// Once: stores the data owner and subscribes to the polylines added, changed and removed on its
	// broker. A manager that has a data owner keeps it.
	void SetDataOwner(UBFDataOwner* InDataOwner);
	UBFDataOwner* GetDataOwner() const { return DataOwner.Get(); }

	// Updates or adds the object's on-screen overlay.
	void UpdateOnscreenOverlay(const UBFBaseDataObject* Object);
	void RemoveOnscreenOverlay(const FGuid& OverlayKey);
	// Refreshes the labels of the overlays held, while floaties are switched on.
	void UpdateFloaties();

	bool HasOnscreenOverlay(const FGuid& OverlayKey) const { return OnscreenOverlays.Contains(OverlayKey); }
	int32 GetFloatyRefreshCount() const { return FloatyRefreshCount; }

	TBFNamedEvent<> OnUpdateEnqueued;

private:
	static void HandlePolylineChanged(UBFBaseDataObject* Object);
	static void HandlePolylineRemoved(UBFBaseDataObject* Object);

	TWeakObjectPtr<UBFDataOwner> DataOwner;
	TSet<FGuid> OnscreenOverlays;
	int32 FloatyRefreshCount = 0;
};
