// FBFOverlayManager: the on-screen overlays of the measure polylines. It keeps their measured
// values and overlay positions up to date, decides which overlays the page shows, and queues the
// add, update, remove and focus updates that the page's overlay controller takes. One per data
// owner, reached as an initialised singleton.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayRecord.h"
#include "Source/Brackenfold/Enums/BFOverlayUpdateType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <functional>
#include <memory>

class FProperty;
class UBFBaseDataObject;
class UBFDataOwner;
class UBFPolyLineData;
class UObject;
struct FBFFocusChain;

class FBFOverlayManager
{
public:
	struct FPendingUpdate
	{
		EBFOverlayUpdateType Type = EBFOverlayUpdateType::Update;
		std::shared_ptr<FJsonObject> Data;
	};
	// A world position to the viewport: the screen position and the viewport's size; false when
	// the position cannot be projected.
	using FScreenProjection = std::function<bool(const FVector& WorldLocation, FVector2D& OutScreen, FVector2D& OutViewportSize)>;

	FBFOverlayManager();

	// Once: stores the data owner and binds the manager's events.
	void Initialize(UBFDataOwner* InDataOwner);
	UBFDataOwner* GetDataOwner() const { return DataOwner.Get(); }
	// The viewport's projection; without one no overlay is on screen.
	void SetScreenProjection(FScreenProjection Projection) { ScreenProjection = std::move(Projection); }

	// Recomputes the object's measured values, then adds, updates or removes its overlay.
	bool UpdateOnscreenOverlay(const UBFBaseDataObject* Object);
	// Asks the page to put the object's overlay into input focus.
	bool RequestUiFocus(const UBFBaseDataObject* Object);
	// The callback learns, weakly tied to the owner, when the user edits the measured value of the
	// polyline's measure role through the overlay.
	void AddOverlaysForPolyline(const UBFPolyLineData* Polyline, const UObject* Owner, std::function<void()> Callback);
	// The pending updates, emptied.
	TMap<FGuid, FPendingUpdate> TakePendingUpdates();
	void UpdateAllTrackedOverlays();
	void RefreshFloaties();

	// The measured values of the polyline's measure role from its nodes; false, with the values
	// kept, for a role without overlay or a measure with too few nodes.
	static bool UpdateMeasurementValues(const UBFBaseDataObject* Object);
	static FBFOverlayRecord MakeOverlayRecord(const UBFBaseDataObject* Object);
	bool GetOverlayWorldLocation(const UBFBaseDataObject* Object, FVector& OutLocation, const FBFFocusChain& FocusChain) const;
	bool ShouldShowOverlay(const UBFBaseDataObject* Object) const;

	bool HasOnscreenOverlay(const FGuid& Id) const { return OnscreenOverlays.Contains(Id); }
	bool HasOffscreenOverlay(const FGuid& Id) const { return OffscreenOverlays.Contains(Id); }

	TBFNamedEvent<bool> OnUpdateEnqueued;

private:
	void BindEvents();
	void EnqueueUpdate(EBFOverlayUpdateType Type, const FBFOverlayRecord& Record);
	bool AddScreenLocation(const UBFBaseDataObject* Object, FBFOverlayRecord& Record) const;
	void AddOverlayOnscreen(const FBFOverlayRecord& Record);
	void RemoveOnscreenOverlay(const FBFOverlayRecord& Record);
	void HideOverlay(const FBFOverlayRecord& Record);
	void HandlePolylineChanged(UBFBaseDataObject* Object);
	void HandlePolylineRemoved(UBFBaseDataObject* Object);
	void HandleFocusChanged();
	// The focus chain of the current project; null without one.
	const FBFFocusChain* GetFocusChain() const;

	TMap<FGuid, FPendingUpdate> PendingUpdates;
	TWeakObjectPtr<UBFDataOwner> DataOwner;
	TSet<FGuid> OnscreenOverlays;
	TSet<FGuid> OffscreenOverlays;
	FScreenProjection ScreenProjection;
};
