/*
 * Keeps the set of polylines that have an onscreen overlay in step with the data, driven by the
 * change broker. SetDataOwner makes two subscriptions, one for changes and one for removals. Their
 * handlers fetch the manager from its singleton, skip objects without an overlay, then update the
 * set and the floaties. Listeners learn of set updates through OnUpdateEnqueued.
 */
#include "Source/Brackenfold/Frameworks/Overlays/BFOverlayManager.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// Gives null for a null object, another class, a polyline without a role component or a role
// without an overlay, so callers need one test only.
const UBFPolyLineData* AsPolylineWithOverlay(const UBFBaseDataObject* Object)
{
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
	const UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
	return Role != nullptr && Role->HasOnscreenOverlay() ? Polyline : nullptr;
}
}

FBFOverlayManager::FBFOverlayManager()
{
	OnUpdateEnqueued.SetName("FBFOverlayManager::OnUpdateEnqueued");
}

void FBFOverlayManager::SetDataOwner(UBFDataOwner* InDataOwner)
{
	// While the first owner is valid, later calls are ignored and do not subscribe again. The
	// broker is tested before the owner is stored, so an owner that has none yet can be passed
	// again later.
	if (DataOwner.IsValid() || InDataOwner == nullptr || InDataOwner->Broker == nullptr)
	{
		return;
	}
	DataOwner = InDataOwner;
	using namespace BFSubscriptionKeys;
	constexpr uint16 AddedOrChanged = 105;
	// The data owner is the lifetime object, not the manager. Each chain must reach Done before
	// the next Subscribe, as the broker builds one request at a time.
	InDataOwner->Broker->Subscribe(InDataOwner, Make(__FILE__, OverlayUpdate))
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(AddedOrChanged)
		.SetCallback(&FBFOverlayManager::HandlePolylineChanged)
		.Done();
	InDataOwner->Broker->Subscribe(InDataOwner, Make(__FILE__, OverlayRemoval))
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Removed)
		.SetCallback(&FBFOverlayManager::HandlePolylineRemoved)
		.Done();
}

void FBFOverlayManager::HandlePolylineChanged(UBFBaseDataObject* Object)
{
	FBFOverlayManager& Manager = BFInitializedSingleton<FBFOverlayManager>::Get();
	if (const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object))
	{
		Manager.UpdateOnscreenOverlay(Polyline);
		Manager.UpdateFloaties();
	}
}

void FBFOverlayManager::HandlePolylineRemoved(UBFBaseDataObject* Object)
{
	FBFOverlayManager& Manager = BFInitializedSingleton<FBFOverlayManager>::Get();
	if (const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object))
	{
		// RemoveOnscreenOverlay broadcasts even for an unknown key, so this test spares listeners
		// an update when the polyline was not in the set. The floaties are refreshed either way.
		if (Manager.HasOnscreenOverlay(Polyline->GetObjectId()))
		{
			Manager.RemoveOnscreenOverlay(Polyline->GetObjectId());
		}
		Manager.UpdateFloaties();
	}
}

void FBFOverlayManager::UpdateOnscreenOverlay(const UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	OnscreenOverlays.Add(Object->GetObjectId());
	// Sent for an id already in the set too, so a repeated change of one polyline is still
	// announced.
	OnUpdateEnqueued.Broadcast("FBFOverlayManager::UpdateOnscreenOverlay::OnUpdateEnqueued");
}

void FBFOverlayManager::RemoveOnscreenOverlay(const FGuid& OverlayKey)
{
	OnscreenOverlays.Remove(OverlayKey);
	OnUpdateEnqueued.Broadcast("FBFOverlayManager::RemoveOnscreenOverlay::OnUpdateEnqueued");
}

void FBFOverlayManager::UpdateFloaties()
{
	// Calls made while the feature is off are not counted, nor caught up when it is turned on.
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::RepresentationFloaties))
	{
		return;
	}
	++FloatyRefreshCount;
}
