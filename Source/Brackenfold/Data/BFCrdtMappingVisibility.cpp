// The writer of the visibility state: focus chain, the fifteen named layers and the camera mode.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

std::shared_ptr<BFSchema::visibilityState> FBFCrdtMapping::WriteVisibilityState(const UBFVisibilityStateOwner& Owner)
{
	const FGuid OwnerId = Owner.GetObjectId();
	const FBFVisibilityState& State = Owner.GetCurrentState();
	auto Object = BFSchema::visibilityState::Create();
	Object->Id = OwnerId;
	Object->FocusChain = WriteFocusChain(State.FocusChain, OwnerId);
	Object->VisibilityLayers.reserve(FBFVisibleLayers::NumLayers);
	const FBFVisibilityLayer DefaultLayer(/*bInVisible=*/true);
	// Layer 0 (Undefined) has no schema name; a short layer array gives the default for the rest.
	for (int32 Layer = 1; Layer < FBFVisibleLayers::NumLayers; ++Layer)
	{
		const FBFVisibilityLayer* Stored = State.Layers.GetLayer(static_cast<EBFVisibilityLayerName>(Layer));
		const FBFVisibilityLayer& Source = Stored != nullptr ? *Stored : DefaultLayer;
		auto Written = BFSchema::visibilityLayer::Create();
		Written->Id = FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(OwnerId, static_cast<uint32>(Layer)), std::string_view("visibilityLayer"));
		Written->Name = static_cast<BFSchema::EVisibilityLayerName>(Layer - 1);
		Written->Opacity = Source.Opacity;
		Written->bVisibility = Source.bVisible;
		Written->bDrawOnTop = Source.GetDrawOnTop();
		Object->VisibilityLayers.push_back(std::move(Written));
	}
	Object->CameraMode = static_cast<BFSchema::ECameraMode>(State.CameraMode);
	return Object;
}
